/*
 * Uncovers the map, its water or the obelisk puzzle for one kingdom. Visibility is a byte per tile
 * with one bit per kingdom, and bits are only ever added, so what other kingdoms see stays as it
 * was.
 */
#include "savegame/map/reveal.h"

#include <algorithm>

#include "savegame/layout.h"
#include "savegame/map/tiles.h"
#include "savegame/records.h"

namespace z2 {
namespace {

std::size_t checkedKingdom(std::size_t kingdom) {
    if (kingdom >= Kingdoms.count) throwIndexOutside(kingdom, 0, Kingdoms.count);
    return kingdom;
}

// Kingdom 2 gives 0x04. The check comes first, so a bad kingdom fails before any tile is changed.
std::uint8_t kingdomBit(std::size_t kingdom) { return static_cast<std::uint8_t>(1u << checkedKingdom(kingdom)); }

void reveal(ByteBuffer& visibility, std::size_t i, std::uint8_t bit) {
    visibility.put(i, static_cast<std::uint8_t>(visibility.at(i) | bit));
}

}  // namespace

// The size test must stay in front, as it keeps a sprite past the set from being used as an index.
bool IsWaterSprite(std::uint16_t sprite) { return sprite < WaterTileSet.size() && WaterTileSet[sprite]; }

void RevealMap(MapPart& map, std::size_t kingdom) {
    const std::uint8_t bit = kingdomBit(kingdom);
    for (std::size_t i = 0; i < map.MapVisibility.size(); ++i) reveal(map.MapVisibility, i, bit);
}

void RevealWater(MapPart& map, std::size_t kingdom) {
    const std::uint8_t bit = kingdomBit(kingdom);
    for (std::size_t i = 0; i < TileCount(map); ++i)
        if (IsWaterSprite(ReadTile(map, i).TerrainSprite)) reveal(map.MapVisibility, i, bit);
}

// Capped at the entries the visit copy has, since the count byte could name more.
std::size_t ObelisksOnMap(const SaveImage& image) {
    return std::min<std::size_t>(image.get(ObeliskCount), ObeliskVisitCopy::Count);
}

// Marks the visits in `visits` and leaves the image untouched. The kingdom is checked even when
// there are no obelisks to mark.
std::size_t RevealPuzzle(ObeliskVisitCopy& visits, const SaveImage& image, std::size_t kingdom) {
    const std::size_t k = checkedKingdom(kingdom);
    const std::size_t obelisks = ObelisksOnMap(image);
    for (std::size_t o = 0; o < obelisks; ++o) visits.markVisited(o, k);
    return obelisks;
}

}  // namespace z2
