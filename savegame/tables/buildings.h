#pragma once

#include <array>
#include <cstdint>

namespace z2 {

// BuildingBits bit of building control k = 1..26, at index k - 1. Entry 14 + j
// is the dwelling of TroopsAvailable word j.
inline constexpr std::array<std::uint32_t, 26> BuildingMasks = std::to_array<std::uint32_t>({
    0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x8000,
    0x80000, 0x100000, 0x200000, 0x400000, 0x800000, 0x1000000,         // dwellings 1..6
    0x2000000, 0x4000000, 0x8000000, 0x10000000, 0x20000000,            // upgraded dwellings 2..6
    0x40000000,                                                         // second upgrade of dwelling 6
});

// A dwelling the race does not have.
inline constexpr std::uint8_t NoDwelling = 0xFF;

// MonsterId recruited in dwelling j of a race, j as in TroopsAvailable:
// dwellings 1..6, upgraded dwellings 2..6, second upgrade of dwelling 6;
// NoDwelling where the race has no such dwelling.
using DwellingRow = std::array<std::uint8_t, 12>;
inline constexpr std::array<DwellingRow, 6> DwellingMonsters = std::to_array<DwellingRow>({
    std::to_array<std::uint8_t>({0, 1, 3, 5, 7, 9, 2, 4, 6, 8, 10, 0xFF}),           // Knight
    std::to_array<std::uint8_t>({11, 12, 14, 15, 17, 19, 13, 0xFF, 16, 18, 0xFF, 0xFF}),   // Barbarian
    std::to_array<std::uint8_t>({20, 21, 23, 25, 27, 28, 22, 24, 26, 0xFF, 0xFF, 0xFF}),   // Sorceress
    std::to_array<std::uint8_t>({29, 30, 31, 32, 34, 35, 0xFF, 0xFF, 33, 0xFF, 36, 37}),   // Warlock
    std::to_array<std::uint8_t>({38, 39, 40, 42, 43, 45, 0xFF, 41, 0xFF, 44, 46, 0xFF}),   // Wizard
    std::to_array<std::uint8_t>({47, 48, 50, 52, 54, 56, 49, 51, 53, 55, 0xFF, 0xFF}),  // Necromancer
});

}  // namespace z2
