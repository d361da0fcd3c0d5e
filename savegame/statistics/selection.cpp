/*
 * Decides which heroes and castles belong to a selection, and counts them by running the same
 * tests over every record, so counts and tables agree when both use these tests.
 */
#include "savegame/statistics/selection.h"

#include "savegame/records.h"

namespace z2 {

namespace {

template <class InSelection>
std::uint8_t countRecords(const RecordArray& records, InSelection inSelection) {
    std::uint8_t count = 0;
    for (std::size_t n = 0; n < records.count; ++n)
        if (inSelection(n)) ++count;
    return count;
}

}  // namespace

bool HeroInSelection(const SaveImage& image, std::size_t h, std::uint8_t selection) {
    // With AllRecords the owner is not read at all, so heroes of no kingdom pass too.
    return selection == AllRecords || image.get(Heroes.at(h) + hero::OwnerKingdom) == selection;
}

bool CastleInSelection(const SaveImage& image, std::size_t c, std::uint8_t selection) {
    const std::size_t base = Castles.at(c);
    return image.get(base + castle::CastlePresent) != 0 &&
           (selection == AllRecords || image.get(base + castle::OwnerKingdom) == selection);
}

std::uint8_t CountTeamHeroes(const SaveImage& image, std::uint8_t k) {
    // Without this line HeroInSelection would accept each hero, and the count would be 54 instead
    // of 0.
    if (k == AllRecords) return 0;
    return countRecords(Heroes, [&](std::size_t h) { return HeroInSelection(image, h, k); });
}

std::uint8_t CountTeamCastles(const SaveImage& image, std::uint8_t k) {
    return countRecords(Castles, [&](std::size_t c) { return CastleInSelection(image, c, k); });
}

}  // namespace z2
