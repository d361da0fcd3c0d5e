#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The building controls of the castle page and what a castle's BuildingBits
// make of them. Building k = 1..26 is the control with Tag 100 + k.
namespace z2 {

inline constexpr int FirstBuildingTag = 101;
inline constexpr int BuildingCount = 26;
inline constexpr int TentTag = 105;             // TentRadioButton
inline constexpr int CastleTag = 106;           // CastleRadioButton
inline constexpr int LibraryTag = 113;          // DungeonLibrary, the race's special building
inline constexpr int CaptainTag = 114;
inline constexpr int FirstDwellingTag = 115;    // Dwelling1; the twelve dwellings follow in troop-word order

// The guild level buttons: MagicLvl1 .. MagicLvl5 carry Tags 127..131,
// MagicLvl0 (no guild) 132.
inline constexpr int FirstGuildLevelTag = 127;
inline constexpr int NoGuildTag = 132;
constexpr int GuildLevelTag(int level) { return level == 0 ? NoGuildTag : FirstGuildLevelTag + level - 1; }
constexpr int GuildLevelOfTag(int tag) { return tag == NoGuildTag ? 0 : tag - FirstGuildLevelTag + 1; }

inline constexpr std::uint8_t WizardRace = 4;
inline constexpr std::uint8_t WarlockRace = 3;

// The BuildingBits bit of the control with `tag`; a Tag outside 101..126 is a RangeError.
std::uint32_t BuildingMask(int tag);

inline constexpr std::uint32_t TentBit = 0x20;
inline constexpr std::uint32_t CastleBit = 0x40;
inline constexpr std::uint32_t CaptainBit = 0x8000;

// "Knight Tent" .. "Necromancer Castle": the hint of the castle glyph. A race
// outside 0..5 is a RangeError.
std::string_view TownKindName(std::uint8_t race, bool castle);
// The picture of CastleImageList for the same town: race, or race + 10 for a castle.
int TownKindPicture(std::uint8_t race, bool castle);

// How one building control shows a castle.
struct BuildingLook {
    std::optional<std::string_view> caption;  // none: the control keeps its caption
    bool visible;
    bool checked;
};

// Every building control, by Tag - 101, for a castle of `race` with `bits`.
// When both the tent and the castle bit are set, the castle button is checked.
// A race outside 0..5 is a RangeError.
std::array<BuildingLook, BuildingCount> ShowBuildings(std::uint8_t race, std::uint32_t bits);

}  // namespace z2
