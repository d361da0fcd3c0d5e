#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "savegame/images.h"
#include "savegame/info/field_text.h"

namespace z2 {

// The values the Info page shows of a save, one function each, so that the
// page can show every value as soon as it has it: a value outside its table
// then stops the fill with the values before it on show. Texts are UTF-8.

// Maximum of the hero page's CoordX and CoordY: MapWidth - 1.
int CoordinateMax(const SaveImage& image);

// MapSize: the name by MapWidth div 16; a width of 160 or more is a RangeError.
std::string_view MapSizeName(const SaveImage& image);

// GameNameLabel: MapTitle up to its first NUL.
std::string MapTitleText(const SaveImage& image, const Decode1251& decode);

// GameTypeLabel by GameEdition; above 1 is a RangeError.
std::string_view EditionName(std::uint8_t gameEdition);

// GameHard and MapHard; a difficulty above 4 is a RangeError.
std::string_view GameDifficultyName(const SaveImage& image);
std::string_view MapDifficultyName(const SaveImage& image);

// NumberOfTeamsLabel: the one character '0' + PlayerCount, whatever the count.
std::string NumberOfTeams(const SaveImage& image);

// A description longer than this needs a scroll bar in its memo.
inline constexpr std::size_t DescriptionVisibleCharacters = 167;

struct Description {
    std::string text;  // DescriptionBox
    bool scrollBar;
};
Description MapDescription(const SaveImage& image, const Decode1251& decode);

// Rating in percent: a base by game difficulty plus a bonus by map difficulty.
int Rating(std::uint8_t gameDifficulty, std::uint8_t mapDifficulty);

// RatingValue: the save's rating and "%", "180%".
std::string RatingText(const SaveImage& image);

// PlayerCount, the kingdoms in play; above 6 is a RangeError.
std::uint8_t KingdomsInPlay(const SaveImage& image);

// CheaterBox: a kingdom in play has used cheat codes.
bool AnyCheater(const SaveImage& image);

}  // namespace z2
