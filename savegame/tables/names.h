#pragma once

#include <array>
#include <string_view>

namespace z2 {

// Names shown unchanged in both interface languages.

// By RaceId.
inline constexpr std::array<std::string_view, 6> RaceNames =
    std::to_array<std::string_view>({"Knight", "Barbarian", "Sorceress", "Warlock", "Wizard", "Necromancer"});

// The four primary skills, in the order of the hero's attributes.
inline constexpr std::array<std::string_view, 4> PrimarySkillNames =
    std::to_array<std::string_view>({"Attack", "Defence", "Spell Power", "Knowledge"});

// By AIPersonality.
inline constexpr std::array<std::string_view, 4> PersonalityNames =
    std::to_array<std::string_view>({"Warrior", "Builder", "Explorer", "Human"});

// By GameEdition: 0 the expansion, 1 the base edition.
inline constexpr std::array<std::string_view, 2> GameEditionNames =
    std::to_array<std::string_view>({"Orlimund", "Vantreth"});

// By GameDifficulty or MapDifficulty.
inline constexpr std::array<std::string_view, 5> DifficultyNames =
    std::to_array<std::string_view>({"Easy", "Normal", "Hard", "Expert", "Impossible"});

// By MapWidth div 16; only the four map sizes have a name.
inline constexpr std::array<std::string_view, 10> MapSizeNames =
    std::to_array<std::string_view>({"", "", "Small", "", "Medium", "", "Large", "", "", "Huge (XL)"});

// Control names of the hero's artifact slots 1..14.
inline constexpr std::array<std::string_view, 14> ArtSlotComponentNames = std::to_array<std::string_view>(
    {"Art1", "Art2", "Art3", "Art4", "Art5", "Art6", "Art7", "Art8", "Art9", "Art10", "Art11", "Art12", "Art13", "Art14"});

}  // namespace z2
