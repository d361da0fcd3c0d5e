/*
 * Reads the map part from a file, measures it and writes it back. ReadMap takes the arrays
 * strictly in file order, since each read moves the reader on to the next field. Object and addon
 * counts are not stored but derived from the arrays, so they follow any edit. fileSize and
 * WriteMap describe the same layout and must be changed together, because the output buffer is
 * sized by the first and filled by the second.
 */
#include "savegame/map_part.h"

#include "savegame/layout.h"

namespace z2 {
namespace {

constexpr std::size_t SeparatorSize = 4;
constexpr std::size_t BlockItemSize = 2;
constexpr std::size_t ObjectEntryHead = SeparatorSize + 2;  // separator and 16-bit size

// A count of 0x0103 stands for 3 items, that is 6 bytes of a map block.
std::size_t lowByte(std::uint32_t count) { return count & 0xFF; }

ByteBuffer readItems(SourceReader& in, std::uint64_t count, std::size_t itemSize, const char* what) {
    // The count comes from the file, so it is put to the reader before that many bytes are taken.
    in.need(count, itemSize, what);
    return in.take(static_cast<std::size_t>(count * itemSize), what);
}

// The value read is dropped unchecked; a separator other than 1234 is no error.
void skipSeparator(SourceReader& in) { in.u32("a separator"); }

std::vector<ByteBuffer> readObjects(SourceReader& in, std::uint32_t count) {
    // Refused before the subtraction below, where a count of 0 would wrap to a huge number.
    if (count < 2) {
        throw OverflowError(LocalText{"Число объектов карты " + std::to_string(count) + " меньше 2.",
                                      "The map object count " + std::to_string(count) + " is below 2."});
    }
    const std::size_t entries = count - 1;
    // Every entry takes at least 6 bytes, so an absurd count is tested against that minimum before
    // memory is reserved for it.
    in.need(entries, ObjectEntryHead, "MapObjects");
    std::vector<ByteBuffer> objects;
    objects.reserve(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        skipSeparator(in);
        std::uint16_t size = in.u16("a map object size");
        if (size == 0) {
            throw RangeError(LocalText{"Объект карты " + std::to_string(i) + " имеет размер 0.",
                                       "Map object " + std::to_string(i) + " has size 0."});
        }
        objects.push_back(in.take(size, "a map object"));
    }
    return objects;
}

}  // namespace

// The file's count is one above the number of entries: readObjects reads count - 1 of them, and
// this adds the one back.
std::uint32_t MapPart::MapObjectCount() const { return static_cast<std::uint32_t>(MapObjects.size() + 1); }

std::uint32_t MapPart::MapAddonCount() const { return static_cast<std::uint32_t>(MapAddons.size() / AddonRecordSize); }

std::size_t MapPart::tile(std::size_t i) const {
    // On a 36 by 36 map the last tile is 1295, at offset 15540.
    if (i >= MapTiles.size() / TileRecordSize) throwIndexOutside(i, 0, MapTiles.size() / TileRecordSize);
    return i * TileRecordSize;
}

std::size_t MapPart::fileSize() const {
    std::size_t objects = 0;
    // A 10-byte object takes 16 bytes in the file: separator, 16-bit size, then its data.
    for (const ByteBuffer& o : MapObjects) objects += ObjectEntryHead + o.size();
    return MapBlock1.size() + 4 + MapBlock2.size() + 4 + MapBlock3.size() + SeparatorSize + 4 + SeparatorSize + objects +
           SeparatorSize + MapVisibility.size() + SeparatorSize + 8 + MapTiles.size() + 4 + MapAddons.size() + SeparatorSize;
}

MapPart ReadMap(SourceReader& in, const SaveImage& image) {
    // Visibility and tiles are both sized by this one product, so the two arrays cover the same
    // tiles.
    const std::size_t tiles = std::size_t{image.get(MapWidth)} * image.get(MapHeight);
    MapPart map;
    map.MapBlock1 = readItems(in, lowByte(image.get(MapBlock1Count)), BlockItemSize, "MapBlock1");
    // The whole 32-bit value is kept, though only its low byte sizes the block, so that WriteMap
    // can put it back unchanged.
    map.MapBlock2Count = in.u32("MapBlock2Count");
    map.MapBlock2 = readItems(in, lowByte(map.MapBlock2Count), BlockItemSize, "MapBlock2");
    map.MapBlock3Count = in.u32("MapBlock3Count");
    map.MapBlock3 = readItems(in, lowByte(map.MapBlock3Count), BlockItemSize, "MapBlock3");
    skipSeparator(in);
    const std::uint32_t objectCount = in.u32("MapObjectCount");
    skipSeparator(in);
    map.MapObjects = readObjects(in, objectCount);
    skipSeparator(in);
    map.MapVisibility = readItems(in, tiles, 1, "MapVisibility");
    skipSeparator(in);
    map.MapTilesPrefix1 = in.u32("MapTilesPrefix1");
    map.MapTilesPrefix2 = in.u32("MapTilesPrefix2");
    map.MapTiles = readItems(in, tiles, TileRecordSize, "MapTiles");
    // The count is read while the arguments are evaluated, so the reader already stands at the
    // first addon when readItems starts.
    map.MapAddons = readItems(in, in.u32("MapAddonCount"), AddonRecordSize, "MapAddons");
    skipSeparator(in);
    return map;
}

void WriteMap(const MapPart& map, BufferWriter& out) {
    // No count goes before this block, because it lies in the header, which is written separately.
    out.put(map.MapBlock1.view());
    out.put(map.MapBlock2Count);
    out.put(map.MapBlock2.view());
    out.put(map.MapBlock3Count);
    out.put(map.MapBlock3.view());
    out.put(MapPartSeparator);
    out.put(map.MapObjectCount());
    out.put(MapPartSeparator);
    for (const ByteBuffer& object : map.MapObjects) {
        // The size field has 16 bits: 65536 would be written as 0, which readObjects refuses.
        if (object.size() > 0xFFFF) throw OverflowError("a map object is larger than 65535 bytes");
        out.put(MapPartSeparator);
        out.put(static_cast<std::uint16_t>(object.size()));
        out.put(object.view());
    }
    out.put(MapPartSeparator);
    out.put(map.MapVisibility.view());
    out.put(MapPartSeparator);
    out.put(map.MapTilesPrefix1);
    out.put(map.MapTilesPrefix2);
    out.put(map.MapTiles.view());
    out.put(map.MapAddonCount());
    out.put(map.MapAddons.view());
    out.put(MapPartSeparator);
}

}  // namespace z2
