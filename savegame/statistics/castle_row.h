#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "savegame/images.h"
#include "savegame/info/field_text.h"
#include "savegame/statistics/stat_cell.h"

// What a row of the castle statistics table shows, read from the save image.
namespace z2 {

struct StatGuestHero {
    std::uint8_t hero;
    std::uint8_t portrait;  // PortraitIndex
    std::string name;       // UTF-8, the picture's hint
};

struct StatCastleRow {
    std::string name;       // UTF-8; a blank for a castle without a name
    int picture;            // of the castle pictures: the tent of the race, or its castle 10 further on
    std::array<StatCell, 5> garrison;  // by slot; the label shows a count other than 0
    std::array<StatCell, 6> recruits;  // by recruit cell; the label shows the count, 0 included
    std::optional<std::uint8_t> flag;  // KingdomColor of the owner
    std::optional<StatGuestHero> guest;
};

// Row of castle c. Each recruit cell shows the last built of its dwellings,
// plain, upgraded, upgraded again. A value outside the table it indexes is a
// RangeError: a garrison monster, the race of a castle with a dwelling
// built, a dwelling built that the race does not have, the owner, the
// visiting hero.
StatCastleRow StatisticsCastleRow(const SaveImage& image, std::size_t c, const Decode1251& decode);

}  // namespace z2
