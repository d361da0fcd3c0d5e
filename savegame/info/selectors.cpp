/*
 * Lists the heroes and castles of the image for the selectors. Name and record number are pushed
 * together, so index i means the same item in both vectors, and a skipped record shifts the later
 * ones: with castle 0 absent, castle 1 becomes item 0. SelectorItems::record leads from an item to
 * its record, and itemOf leads back.
 */
#include "savegame/info/selectors.h"

#include "savegame/ids.h"
#include "savegame/layout.h"
#include "savegame/records.h"

#include <algorithm>

namespace z2 {

std::uint8_t SelectorItems::record(std::size_t item) const {
    if (item >= records.size()) throw RangeError("selector item " + std::to_string(item) + " outside the list");
    return records[item];
}

// A linear search that compares record numbers, not positions; the result is an index for `names`
// as well.
std::optional<int> SelectorItems::itemOf(std::uint8_t record) const {
    const auto found = std::find(records.begin(), records.end(), record);
    if (found == records.end()) return std::nullopt;
    return static_cast<int>(found - records.begin());
}

SelectorItems FillHeroBoxWithHeronames(const SaveImage& image, bool onlyVisible, const Decode1251& decode) {
    SelectorItems items;
    for (std::size_t h = 0; h < Heroes.count; ++h) {
        // With `onlyVisible` false the owner is not read and item numbers equal hero numbers.
        if (onlyVisible && image.get(Heroes.at(h) + hero::OwnerKingdom) == NoKingdom) continue;
        items.names.push_back(decode(HeroName(image, h)));
        items.records.push_back(static_cast<std::uint8_t>(h));
    }
    return items;
}

SelectorItems FindAllCastles(const SaveImage& image, const Decode1251& decode) {
    SelectorItems items;
    for (std::size_t c = 0; c < Castles.count; ++c) {
        if (image.get(Castles.at(c) + castle::CastlePresent) == 0) continue;
        items.names.push_back(decode(CastleName(image, c)));
        items.records.push_back(static_cast<std::uint8_t>(c));
    }
    return items;
}

GameDate ReadDate(const SaveImage& image) { return {image.get(DateDay), image.get(DateWeek), image.get(DateMonth)}; }

}  // namespace z2
