#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "savegame/bytes.h"

namespace z2 {

// Where a save is read from: the open file, or bytes in memory.
class SaveSource {
public:
    virtual ~SaveSource() = default;
    virtual std::uint64_t size() const = 0;
    // Fills `out` with the bytes at `offset`; the caller has checked that they exist.
    virtual void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

class MemorySource : public SaveSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    std::span<const std::uint8_t> bytes_;
};

// Reads a save front to back from a position; running past the end is a
// ReadError naming what was being read, raised before anything is allocated.
class SourceReader {
public:
    SourceReader(const SaveSource& source, std::uint64_t position)
        : source_(source), size_(source.size()), position_(position) {}

    std::uint64_t position() const { return position_; }
    std::uint64_t remaining() const { return position_ < size_ ? size_ - position_ : 0; }

    // Throws unless `count` items of `itemSize` bytes are still there.
    void need(std::uint64_t count, std::uint64_t itemSize, const char* what) const;

    ByteBuffer take(std::size_t length, const char* what);
    std::uint16_t u16(const char* what) { return take(2, what).get(Field<std::uint16_t>{0}); }
    std::uint32_t u32(const char* what) { return take(4, what).get(Field<std::uint32_t>{0}); }

private:
    const SaveSource& source_;
    std::uint64_t size_;
    std::uint64_t position_;
};

// Writes front to back into a buffer sized beforehand.
class BufferWriter {
public:
    explicit BufferWriter(ByteBuffer& out) : out_(out) {}

    std::size_t position() const { return position_; }
    template <typename T>
    void put(T value) {
        out_.set(Field<T>{position_}, value);
        position_ += sizeof(T);
    }
    void put(std::span<const std::uint8_t> bytes);

private:
    ByteBuffer& out_;
    std::size_t position_ = 0;
};

}  // namespace z2
