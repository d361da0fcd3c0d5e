#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace z2 {

// The spells a mage guild can teach on each of its levels, by SpellId. A guild
// spell combo's item i, and picture i of its level's picture list, is entry i
// of its level's list.
inline constexpr auto GuildLevel1Spells = std::to_array<std::uint8_t>({5, 9, 11, 14, 16, 18, 23, 25, 38, 41, 48, 49});
inline constexpr auto GuildLevel2Spells = std::to_array<std::uint8_t>({2, 13, 17, 32, 34, 35, 37, 50, 55, 59, 60});
inline constexpr auto GuildLevel3Spells =
    std::to_array<std::uint8_t>({0, 4, 10, 15, 19, 20, 22, 24, 30, 33, 36, 39, 47, 51, 52, 54});
inline constexpr auto GuildLevel4Spells =
    std::to_array<std::uint8_t>({1, 3, 6, 7, 12, 21, 26, 28, 29, 42, 53, 57, 61, 62, 63, 64});
inline constexpr auto GuildLevel5Spells = std::to_array<std::uint8_t>({8, 27, 31, 40, 43, 44, 45, 46, 56, 58});

// The lists by guild level 1..5, at index level - 1.
inline constexpr std::array<std::span<const std::uint8_t>, 5> GuildLevelSpells = {
    GuildLevel1Spells, GuildLevel2Spells, GuildLevel3Spells, GuildLevel4Spells, GuildLevel5Spells,
};

}  // namespace z2
