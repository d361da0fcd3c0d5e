/*
 * Paints the map preview into a pixel buffer owned by the caller. The map's width fixes the cell
 * size, and that fixes the picture's side; each tile then becomes a filled square in the colour
 * TerrainColor picks from its sprite and shade. The frame comes last because it covers the
 * outermost pixels of the edge cells.
 */
#include "savegame/map/map_picture.h"

#include "savegame/errors.h"
#include "savegame/map/tiles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace z2 {

namespace {

// One run of terrain sprites with its two colours. The shade band includes both of its ends.
struct TerrainRange {
    std::uint16_t lastSprite;
    Rgb base;
    Rgb shaded;
    std::uint8_t shadeFirst;
    std::uint8_t shadeLast;
};

// By TerrainSprite: each range runs from the sprite after the previous one's last.
constexpr std::array<TerrainRange, 9> TerrainColors{{
    {29, {16, 32, 128}, {4, 20, 100}, 111, 134},  // water
    {91, {32, 100, 24}, {12, 76, 8}, 4, 73},
    {145, {220, 220, 220}, {192, 192, 192}, 4, 73},
    {207, {4, 48, 0}, {0, 24, 0}, 4, 73},
    {261, {36, 36, 36}, {4, 4, 4}, 4, 73},
    {320, {200, 160, 24}, {168, 124, 20}, 4, 73},
    {360, {104, 52, 16}, {80, 36, 4}, 4, 73},
    {414, {217, 122, 35}, {164, 88, 16}, 4, 73},
    {431, {216, 184, 152}, {192, 148, 108}, 4, 73},
}};

// Full alpha on top, then red, green and blue down to the lowest byte.
constexpr std::uint32_t Opaque(Rgb c) {
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

constexpr std::uint32_t FrameColour = Opaque({0, 0, 0});

}  // namespace

Rgb TerrainColor(std::uint16_t sprite, std::uint8_t shade) {
    for (const TerrainRange& range : TerrainColors) {
        // The first range that reaches the sprite wins, which works only while the table ascends
        // by lastSprite: sprite 100 passes 29 and 91 and stops at 145.
        if (sprite > range.lastSprite) continue;
        return shade >= range.shadeFirst && shade <= range.shadeLast ? range.shaded : range.base;
    }
    return UnknownTerrainColor;
}

int MapCellSize(std::size_t width) {
    if (width == 0) return 0;
    // A width of 108 gives 2.67, rounded to 3. Above 576 the result rounds to 0, and
    // DrawMapPicture then draws nothing.
    return static_cast<int>(std::lround(144.0 / static_cast<double>(width) * 2.0));
}

std::size_t MapPictureSide(std::size_t width) { return width * static_cast<std::size_t>(MapCellSize(width)); }

void DrawMapPicture(const MapPart& map, std::size_t width, std::span<std::uint32_t> pixels, std::size_t stride) {
    const std::size_t side = MapPictureSide(width);
    if (side == 0) return;
    // The last row needs only `side` pixels, not a full stride: side 288 with stride 300 takes 300
    // * 287 + 288 = 86388.
    if (stride < side || pixels.size() < stride * (side - 1) + side)
        throw RangeError("the map picture does not fit its pixels");
    const std::size_t cell = side / width;
    // Bounded by the tiles that exist and by the square, so neither the map nor the buffer is
    // overrun.
    const std::size_t tiles = std::min(TileCount(map), width * width);
    for (std::size_t i = 0; i < tiles; ++i) {
        const Tile tile = ReadTile(map, i);
        const std::uint32_t colour = Opaque(TerrainColor(tile.TerrainSprite, tile.TileShade));
        const TilePlace place = PlaceOfTile(i, width);
        // Points at the cell's top left pixel; each line of the cell then lies one stride further
        // on.
        std::uint32_t* row = pixels.data() + place.y * cell * stride + place.x * cell;
        for (std::size_t line = 0; line < cell; ++line, row += stride) std::fill_n(row, cell, colour);
    }
    std::uint32_t* top = pixels.data();
    std::uint32_t* bottom = pixels.data() + (side - 1) * stride;
    std::fill_n(top, side, FrameColour);
    std::fill_n(bottom, side, FrameColour);
    for (std::size_t y = 0; y < side; ++y) {
        pixels[y * stride] = FrameColour;
        pixels[y * stride + side - 1] = FrameColour;
    }
}

}  // namespace z2
