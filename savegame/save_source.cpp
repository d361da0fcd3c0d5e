/*
 * Reads a save from front to back with a bounds check ahead of each take, and writes bytes into a
 * buffer prepared beforehand. A take checks through need, allocates, then copies from the source.
 * The position moves last, so a take that throws leaves it where it was.
 */
#include "savegame/save_source.h"

#include <algorithm>

namespace z2 {

void MemorySource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    auto from = bytes_.subspan(static_cast<std::size_t>(offset), out.size());
    std::copy(from.begin(), from.end(), out.begin());
}

void SourceReader::need(std::uint64_t count, std::uint64_t itemSize, const char* what) const {
    // Dividing keeps a huge count from overflowing a product: with 10 bytes left and items of 4,
    // 10 / 4 = 2, so a count of 3 fails.
    bool fits = itemSize == 0 || count <= remaining() / itemSize;
    if (fits) return;
    const std::string at = std::to_string(position_);
    const std::string left = std::to_string(remaining());
    const std::string wanted = std::to_string(count) + " x " + std::to_string(itemSize);
    throw ReadError(LocalText{
        "Файл сохранения обрывается: для " + std::string(what) + " нужно " + wanted + " байт с позиции " + at +
            ", а в файле осталось " + left + ".",
        "The save file ends too early: " + std::string(what) + " needs " + wanted + " bytes at offset " + at +
            ", but only " + left + " remain."});
}

ByteBuffer SourceReader::take(std::size_t length, const char* what) {
    need(1, length, what);
    ByteBuffer bytes(length);
    source_.readAt(position_, bytes.range(0, length));
    position_ += length;
    return bytes;
}

void BufferWriter::put(std::span<const std::uint8_t> bytes) {
    auto to = out_.range(position_, bytes.size());
    std::copy(bytes.begin(), bytes.end(), to.begin());
    position_ += bytes.size();
}

}  // namespace z2
