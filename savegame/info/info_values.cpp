/*
 * Derives the values of an information page from header fields, each function on its own and
 * without shared state. Codes become names through range-checked tables, raw text goes through the
 * caller's decoder, and the kingdom count is checked before it bounds a loop over kingdom records.
 */
#include "savegame/info/info_values.h"

#include "savegame/info/utf8.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "savegame/tables/names.h"
#include "savegame/tables/two_language_table.h"

namespace z2 {

int CoordinateMax(const SaveImage& image) { return image.get(MapWidth) - 1; }

// Integer division groups the widths: 36 reads entry 2, 72 entry 4 and 144 entry 9.
std::string_view MapSizeName(const SaveImage& image) { return entry(MapSizeNames, image.get(MapWidth) / 16); }

std::string MapTitleText(const SaveImage& image, const Decode1251& decode) {
    return decode(ConvertPChar2String(image, MapTitle));
}

std::string_view EditionName(std::uint8_t gameEdition) { return entry(GameEditionNames, gameEdition); }

std::string_view GameDifficultyName(const SaveImage& image) { return entry(DifficultyNames, image.get(GameDifficulty)); }

std::string_view MapDifficultyName(const SaveImage& image) { return entry(DifficultyNames, image.get(MapDifficulty)); }

std::string NumberOfTeams(const SaveImage& image) {
    // Adds to the character code instead of formatting a number, so 6 gives "6" but 10 gives ":".
    return Utf8Character(static_cast<char16_t>(u'0' + image.get(PlayerCount)));
}

Description MapDescription(const SaveImage& image, const Decode1251& decode) {
    std::string text = decode(ConvertPChar2String(image, MapDescriptionText));
    // Counts characters, not bytes, since a Cyrillic letter takes two bytes in UTF-8. It has to be
    // done before the text is moved into the result.
    const bool scrollBar = CharacterCount(text) > DescriptionVisibleCharacters;
    return {std::move(text), scrollBar};
}

// Game difficulty 4 with map difficulty 2 gives 140 + 40 = 180. Values without a case keep base 50
// or bonus 0 and raise no error.
int Rating(std::uint8_t gameDifficulty, std::uint8_t mapDifficulty) {
    int base = 50;
    switch (gameDifficulty) {
        case 1: base = 80; break;
        case 2: base = 100; break;
        case 3: base = 120; break;
        case 4: base = 140; break;
        default: break;
    }
    int bonus = 0;
    switch (mapDifficulty) {
        case 1: bonus = 20; break;
        case 2: bonus = 40; break;
        case 3: bonus = 80; break;
        default: break;
    }
    return base + bonus;
}

std::string RatingText(const SaveImage& image) {
    return std::to_string(Rating(image.get(GameDifficulty), image.get(MapDifficulty))) + "%";
}

std::uint8_t KingdomsInPlay(const SaveImage& image) {
    const std::uint8_t count = image.get(PlayerCount);
    if (count > Kingdoms.count) throw RangeError("number of kingdoms " + std::to_string(count) + " above 6");
    return count;
}

bool AnyCheater(const SaveImage& image) {
    // The checked count throws above 6 before a record is read; a count of 0 gives false. Only a
    // flag of exactly 1 counts.
    for (std::size_t k = 0; k < KingdomsInPlay(image); ++k)
        if (image.get(Kingdoms.at(k) + kingdom::CheaterFlag) == 1) return true;
    return false;
}

}  // namespace z2
