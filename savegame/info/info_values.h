#pragma once

#include <cstdint>
#include <string>

#include "savegame/images.h"
#include "savegame/info/field_text.h"

namespace z2 {

// A description longer than this needs a scroll bar in its memo.
inline constexpr std::size_t DescriptionVisibleCharacters = 167;

// What the Info page shows of a save, apart from the condition hints. Texts are UTF-8.
struct InfoPageValues {
    int coordinateMax;          // maximum of the hero page's CoordX and CoordY
    std::string mapSize;        // MapSize
    std::string mapTitle;       // GameNameLabel
    std::string edition;        // GameTypeLabel
    std::string gameDifficulty; // GameHard
    std::string mapDifficulty;  // MapHard
    std::string numberOfTeams;  // NumberOfTeamsLabel: one digit
    std::string description;    // DescriptionBox
    bool descriptionScrollBar;
    std::string rating;         // RatingValue, "180%"
    bool cheater;               // CheaterBox checked
};

// Reads the values from the image; `gameEdition` is GameEdition. A difficulty
// above 4 or a PlayerCount above 6 is a RangeError.
InfoPageValues ReadInfoPage(const SaveImage& image, std::uint8_t gameEdition, const Decode1251& decode);

// Rating in percent: a base by game difficulty plus a bonus by map difficulty.
int Rating(std::uint8_t gameDifficulty, std::uint8_t mapDifficulty);

// PlayerCount, the kingdoms in play; above 6 is a RangeError.
std::uint8_t KingdomsInPlay(const SaveImage& image);

// A kingdom in play has used cheat codes.
bool AnyCheater(const SaveImage& image);

}  // namespace z2
