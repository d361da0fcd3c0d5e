/*
 * Finds the barrier colours on the map and reads or flips a kingdom's tent visits, kept as one bit
 * per colour in the kingdom's record. Visits are addressed by a TentVisit, which the tag functions
 * pack into a control's number and unpack again.
 */
#include "savegame/map/barriers.h"

#include <array>

#include "savegame/map/tiles.h"
#include "savegame/records.h"
#include "savegame/tables/barriers.h"
#include "savegame/tables/two_language_table.h"

namespace z2 {
namespace {

constexpr int FirstVisitTag = 4000;
constexpr int LastVisitTag = 4256;
constexpr int VisitTagsPerKingdom = 16;

// Both reading and toggling go through here, so the colour is checked before it serves as a shift
// count.
std::size_t kingdomRecord(TentVisit visit) {
    if (visit.colour >= BarrierColorCount) throwIndexOutside(visit.colour, 0, BarrierColorCount);
    return Kingdoms.at(visit.kingdom);
}

}  // namespace

void ScanBarriers(const MapPart& map, const std::function<void(const BarrierRow&)>& paint) {
    std::array<bool, BarrierColorCount> found{};
    for (std::size_t i = 0; i < TileCount(map); ++i) {
        const Tile tile = ReadTile(map, i);
        if (tile.ObjectClass != ObjectClassBarrier) continue;
        // Bits 3 to 5 hold the colour and the bits from 6 up the word index: 0x9D gives colour 3
        // and word 2.
        const auto colour = static_cast<std::uint8_t>((tile.ObjectData >> 3) & 7);
        if (found[colour]) continue;
        found[colour] = true;
        paint({colour, entry(BarrierPasswordWords, tile.ObjectData >> 6)});
    }
}

bool TentVisited(const SaveImage& image, TentVisit visit) {
    return (image.get(kingdomRecord(visit) + kingdom::TentVisitBits) >> visit.colour) & 1;
}

void ToggleTentVisit(SaveImage& image, TentVisit visit) {
    const std::size_t record = kingdomRecord(visit);
    // Only TentVisitBits is flipped; the copy is overwritten with the result, so a copy that
    // differed agrees again afterwards.
    const auto bits = static_cast<std::uint8_t>(image.get(record + kingdom::TentVisitBits) ^ (1u << visit.colour));
    image.set(record + kingdom::TentVisitBits, bits);
    image.set(record + kingdom::TentVisitBitsCopy, bits);
}

int TentVisitTag(TentVisit visit) {
    return FirstVisitTag + VisitTagsPerKingdom * static_cast<int>(visit.kingdom) + visit.colour;
}

// Inverts TentVisitTag: 4037 has offset 37, hence kingdom 2 and colour 5. The parts are not
// checked against the tables here; TentVisited and ToggleTentVisit do that when the visit is used.
std::optional<TentVisit> TentVisitOfTag(int tag) {
    if (tag < FirstVisitTag || tag > LastVisitTag) return std::nullopt;
    const int offset = tag - FirstVisitTag;
    return TentVisit{static_cast<std::size_t>(offset / VisitTagsPerKingdom),
                     static_cast<std::uint8_t>(offset % VisitTagsPerKingdom)};
}

}  // namespace z2
