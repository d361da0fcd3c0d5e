#pragma once

#include <cstddef>
#include <cstdint>

#include "savegame/map_part.h"

// The tiles of the map part, as the map features and the map preview read them.
namespace z2 {

// The fields of one tile record that the program reads.
struct Tile {
    std::uint16_t TerrainSprite;
    std::uint8_t TileShade;
    std::uint16_t ObjectData;
    std::uint8_t ObjectClass;
};

std::size_t TileCount(const MapPart& map);

// Tile i = y * width + x; RangeError outside the map.
Tile ReadTile(const MapPart& map, std::size_t i);

// Where tile i lies on a map `width` tiles wide.
struct TilePlace {
    std::size_t x;
    std::size_t y;
};
TilePlace PlaceOfTile(std::size_t i, std::size_t width);

}  // namespace z2
