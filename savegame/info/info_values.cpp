#include "savegame/info/info_values.h"

#include "savegame/info/utf8.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "savegame/tables/names.h"
#include "savegame/tables/two_language_table.h"

namespace z2 {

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

std::uint8_t KingdomsInPlay(const SaveImage& image) {
    const std::uint8_t count = image.get(PlayerCount);
    if (count > Kingdoms.count) throw RangeError("number of kingdoms " + std::to_string(count) + " above 6");
    return count;
}

bool AnyCheater(const SaveImage& image) {
    for (std::size_t k = 0; k < KingdomsInPlay(image); ++k)
        if (image.get(Kingdoms.at(k) + kingdom::CheaterFlag) == 1) return true;
    return false;
}

InfoPageValues ReadInfoPage(const SaveImage& image, std::uint8_t gameEdition, const Decode1251& decode) {
    const std::uint8_t width = image.get(MapWidth);
    const std::uint8_t gameDifficulty = image.get(GameDifficulty);
    const std::uint8_t mapDifficulty = image.get(MapDifficulty);
    std::string description = decode(ConvertPChar2String(image, MapDescriptionText));
    const bool scrollBar = CharacterCount(description) > DescriptionVisibleCharacters;
    return {
        .coordinateMax = width - 1,
        .mapSize = std::string(entry(MapSizeNames, width / 16)),
        .mapTitle = decode(ConvertPChar2String(image, MapTitle)),
        .edition = std::string(entry(GameEditionNames, gameEdition)),
        .gameDifficulty = std::string(entry(DifficultyNames, gameDifficulty)),
        .mapDifficulty = std::string(entry(DifficultyNames, mapDifficulty)),
        .numberOfTeams = std::string(1, static_cast<char>('0' + KingdomsInPlay(image))),
        .description = std::move(description),
        .descriptionScrollBar = scrollBar,
        .rating = std::to_string(Rating(gameDifficulty, mapDifficulty)) + "%",
        .cheater = AnyCheater(image),
    };
}

}  // namespace z2
