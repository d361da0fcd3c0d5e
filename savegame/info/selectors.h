#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "savegame/images.h"
#include "savegame/info/field_text.h"

namespace z2 {

// The items of a hero or castle selector and the record number behind each
// item: HeroBoxIndex for the hero selector, its twin for the castle selector.
// Records left out of a list make an item's position differ from its record,
// so every use of an item goes through `record`.
struct SelectorItems {
    std::vector<std::string> names;    // UTF-8
    std::vector<std::uint8_t> records; // record number of item i

    // The record of item i; an item outside the list is a RangeError.
    std::uint8_t record(std::size_t item) const;
    // The first item whose record is `record`; none when it is not listed.
    std::optional<int> itemOf(std::uint8_t record) const;
};

// Heroes 0..53, only those in play (OwnerKingdom not 0xFF) when `onlyVisible`.
SelectorItems FillHeroBoxWithHeronames(const SaveImage& image, bool onlyVisible, const Decode1251& decode);

// The castle records in use (CastlePresent not 0), in record order.
SelectorItems FindAllCastles(const SaveImage& image, const Decode1251& decode);

struct GameDate {
    std::uint16_t day;
    std::uint16_t week;
    std::uint16_t month;
};

// The current date for DayInput, WeekInput and MonthInput.
GameDate ReadDate(const SaveImage& image);

}  // namespace z2
