#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

#include "savegame/editing/working_copies.h"
#include "savegame/images.h"
#include "savegame/map_part.h"

// Giving one kingdom full knowledge of the map: every tile, every water tile,
// or every obelisk. Bits are only ever set, never cleared; a kingdom outside
// 0..5 is a RangeError that changes nothing.
namespace z2 {

// The TerrainSprite codes of water tiles; a code above 255 is never water.
inline constexpr std::bitset<256> WaterTileSet{(1ull << 30) - 1};  // 0..29
bool IsWaterSprite(std::uint16_t sprite);

void RevealMap(MapPart& map, std::size_t kingdom);
void RevealWater(MapPart& map, std::size_t kingdom);

// The obelisks on the map: ObeliskCount, of which the visit table holds 48 at
// most; a larger count, from a damaged save, is taken as 48.
std::size_t ObelisksOnMap(const SaveImage& image);

// Marks every obelisk on the map visited by `kingdom` in the working copy;
// returns how many obelisks that is.
std::size_t RevealPuzzle(ObeliskVisitCopy& visits, const SaveImage& image, std::size_t kingdom);

}  // namespace z2
