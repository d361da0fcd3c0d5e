#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "savegame/bytes.h"
#include "savegame/images.h"
#include "savegame/save_source.h"

// The map part behind the header: arrays and counts, read into holders and
// written back in the same order and form.
namespace z2 {

// Every separator is written with this value, whatever the file held.
constexpr std::uint32_t MapPartSeparator = 1234;

constexpr std::size_t TileRecordSize = 12;
constexpr std::size_t AddonRecordSize = 7;

namespace tile {
constexpr Field<std::uint16_t> TerrainSprite{0};
constexpr Field<std::uint8_t> TileShade{3};
constexpr Field<std::uint16_t> ObjectData{4};
constexpr Field<std::uint8_t> ObjectClass{9};
}  // namespace tile

constexpr std::uint8_t ObjectClassBarrier = 0xF8;
constexpr std::uint8_t ObjectClassSphinx = 0xCF;

struct MapPart {
    ByteBuffer MapBlock1;  // 2 bytes per item; the count is the low byte of the header's MapBlock1Count
    std::uint32_t MapBlock2Count = 0;  // kept as read: only the low byte counts
    ByteBuffer MapBlock2;
    std::uint32_t MapBlock3Count = 0;
    ByteBuffer MapBlock3;
    std::vector<ByteBuffer> MapObjects;  // N - 1 entries; an entry's size is its length
    ByteBuffer MapVisibility;            // one byte per tile, bit k = revealed for kingdom k
    std::uint32_t MapTilesPrefix1 = 0;
    std::uint32_t MapTilesPrefix2 = 0;
    ByteBuffer MapTiles;   // TileRecordSize bytes per tile, row by row
    ByteBuffer MapAddons;  // AddonRecordSize bytes per addon

    std::uint32_t MapObjectCount() const;  // N as the file holds it
    std::uint32_t MapAddonCount() const;

    // Offset of tile i = y * width + x in MapTiles.
    std::size_t tile(std::size_t i) const;

    // Bytes the map part takes in the file.
    std::size_t fileSize() const;
};

// Reads the map part at the reader's position; W, H and the first array's
// count come from the header in `image`.
MapPart ReadMap(SourceReader& in, const SaveImage& image);

void WriteMap(const MapPart& map, BufferWriter& out);

}  // namespace z2
