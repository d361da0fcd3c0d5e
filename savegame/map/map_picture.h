#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "savegame/map_part.h"

// The map preview's picture: one square cell per tile in the colour of its
// terrain, with a one-pixel black frame along the edge of the map.
namespace z2 {

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of a tile: its terrain's base colour, or the shaded one when
// TileShade lies in the terrain's shade band. A sprite past the last terrain
// (432 and up, a damaged tile) is drawn in UnknownTerrainColor.
Rgb TerrainColor(std::uint16_t sprite, std::uint8_t shade);
inline constexpr Rgb UnknownTerrainColor{255, 0, 255};

// Pixels per tile side: 288 / width rounded to the nearest integer (8 for a
// 36-wide map, 4, 3, and 2 for 144); 0 for a map without width.
int MapCellSize(std::size_t width);

// The map picture's side in pixels: width x MapCellSize(width).
std::size_t MapPictureSide(std::size_t width);

// Draws the tiles of a map `width` tiles wide (maps are square) into
// `pixels`, 0xAARRGGBB values, `stride` of them per row, at least
// MapPictureSide(width) rows. Tiles below the square are left out; pixels no
// tile covers keep what they held.
void DrawMapPicture(const MapPart& map, std::size_t width, std::span<std::uint32_t> pixels, std::size_t stride);

}  // namespace z2
