#pragma once

#include <array>
#include <cstdint>

// A hero's level from his experience, and the experience of the next level.
namespace z2 {

// The experience at which a hero reaches levels 1..12.
inline constexpr std::array<std::uint16_t, 12> LevelExperience{0,    1000, 2000,  3200,  4500,  6000,
                                                               7700, 9000, 11000, 13200, 15500, 18500};

// The level reached with `experience`: 0 below zero; above level 12 each step
// grows by a fifth, unrounded.
int FindLevel(std::int32_t experience);

// The experience at which level `level` + 1 is reached; above level 12 each
// step grows by a fifth in whole numbers, so that from level 16 on it can lie
// below what FindLevel needs. OverflowError for a level outside 0..254 or a
// value beyond 64 bits (level 197 on).
std::int64_t FindNextLevel(int level);

}  // namespace z2
