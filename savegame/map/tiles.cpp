/*
 * Counts the tiles of a map, decodes one tile's fields and turns a tile number into x and y,
 * leaving the range check of a read to MapPart::tile.
 */
#include "savegame/map/tiles.h"

namespace z2 {

std::size_t TileCount(const MapPart& map) { return map.MapTiles.size() / TileRecordSize; }

Tile ReadTile(const MapPart& map, std::size_t i) {
    const std::size_t at = map.tile(i);
    const ByteBuffer& tiles = map.MapTiles;
    return {tiles.get(at + tile::TerrainSprite), tiles.get(at + tile::TileShade), tiles.get(at + tile::ObjectData),
            tiles.get(at + tile::ObjectClass)};
}

TilePlace PlaceOfTile(std::size_t i, std::size_t width) {
    if (width == 0) throw RangeError("a map without width has no tiles");
    // Tile 75 on a map 36 wide lies at x 3, y 2.
    return {i % width, i / width};
}

}  // namespace z2
