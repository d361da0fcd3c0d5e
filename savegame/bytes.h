#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "errors.h"

namespace z2 {

// A little-endian field of type T at a byte offset. Adding a base offset moves
// it, so a record field becomes an image field: `heroBase + hero::HeroAttack`.
template <typename T>
struct Field {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
    std::size_t offset;

    constexpr Field operator+(std::size_t base) const { return Field{base + offset}; }
    friend constexpr Field operator+(std::size_t base, Field f) { return Field{base + f.offset}; }
};

// A fixed field of 8-bit text: the text runs to the first NUL, at most `length` bytes.
struct TextField {
    std::size_t offset;
    std::size_t length;

    constexpr TextField operator+(std::size_t base) const { return TextField{base + offset, length}; }
    friend constexpr TextField operator+(std::size_t base, TextField f) { return TextField{base + f.offset, f.length}; }
};

[[noreturn]] void throwIndexOutside(std::size_t index, std::size_t first, std::size_t count);

// `count` fields of type T, `stride` bytes apart, numbered from `first` the way
// the game numbers them (army slots 1..5, spells 0..64).
template <typename T>
struct FieldArray {
    std::size_t offset;
    std::size_t count;
    std::size_t first = 0;
    std::size_t stride = sizeof(T);

    constexpr Field<T> operator[](std::size_t i) const {
        if (i < first || i - first >= count) throwIndexOutside(i, first, count);
        return Field<T>{offset + (i - first) * stride};
    }
    constexpr FieldArray operator+(std::size_t base) const { return FieldArray{base + offset, count, first, stride}; }
    friend constexpr FieldArray operator+(std::size_t base, FieldArray a) { return a + base; }
};

// `count` fixed text fields of `length` bytes each, back to back, numbered from 0.
struct TextArray {
    std::size_t offset;
    std::size_t length;
    std::size_t count;

    constexpr TextField operator[](std::size_t i) const {
        if (i >= count) throwIndexOutside(i, 0, count);
        return TextField{offset + i * length, length};
    }
};

// A byte buffer of fixed size with the one checked accessor for its fields.
// Every access outside the buffer throws RangeError.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t size) : bytes_(size, 0) {}
    explicit ByteBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::span<const std::uint8_t> view() const { return bytes_; }

    void resize(std::size_t size) { bytes_.assign(size, 0); }
    void clear() { bytes_.clear(); }
    void fill(std::uint8_t value) { std::fill(bytes_.begin(), bytes_.end(), value); }

    template <typename T>
    T get(Field<T> f) const {
        check(f.offset, sizeof(T));
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) v |= std::uint32_t{bytes_[f.offset + i]} << (8 * i);
        return static_cast<T>(v);
    }

    template <typename T>
    void set(Field<T> f, T value) {
        check(f.offset, sizeof(T));
        auto v = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes_[f.offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }

    // The raw 8-bit text of a fixed field, up to its first NUL.
    std::string text(TextField f) const {
        check(f.offset, f.length);
        std::string s;
        for (std::size_t i = 0; i < f.length && bytes_[f.offset + i] != 0; ++i) s.push_back(static_cast<char>(bytes_[f.offset + i]));
        return s;
    }

    // Writes `s` into the field, NUL-padded; text longer than the field is an error.
    void setText(TextField f, const std::string& s) {
        check(f.offset, f.length);
        if (s.size() > f.length) throw RangeError("text longer than its field");
        for (std::size_t i = 0; i < f.length; ++i) bytes_[f.offset + i] = i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0;
    }

    std::uint8_t at(std::size_t offset) const {
        check(offset, 1);
        return bytes_[offset];
    }
    void put(std::size_t offset, std::uint8_t value) {
        check(offset, 1);
        bytes_[offset] = value;
    }

    // Checked views of a run of bytes.
    std::span<const std::uint8_t> range(std::size_t offset, std::size_t length) const {
        check(offset, length);
        return std::span<const std::uint8_t>(bytes_).subspan(offset, length);
    }
    std::span<std::uint8_t> range(std::size_t offset, std::size_t length) {
        check(offset, length);
        return std::span<std::uint8_t>(bytes_).subspan(offset, length);
    }

    // Copies `length` bytes from `from`+`fromOffset` to this+`toOffset`.
    void copyFrom(const ByteBuffer& from, std::size_t fromOffset, std::size_t toOffset, std::size_t length) {
        auto src = from.range(fromOffset, length);
        auto dst = range(toOffset, length);
        std::copy(src.begin(), src.end(), dst.begin());
    }

    friend bool operator==(const ByteBuffer&, const ByteBuffer&) = default;

private:
    void check(std::size_t offset, std::size_t length) const {
        if (offset > bytes_.size() || length > bytes_.size() - offset) throwOutside(offset, length, bytes_.size());
    }
    [[noreturn]] static void throwOutside(std::size_t offset, std::size_t length, std::size_t size);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace z2
