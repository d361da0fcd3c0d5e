#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "savegame/bytes.h"
#include "savegame/images.h"
#include "savegame/records.h"

namespace z2 {

// Turns the raw 8-bit text of a save field (Windows-1251) into UTF-8. The
// display layer owns the code page, so texts that join field text with our
// UTF-8 tables take one of these.
using Decode1251 = std::function<std::string(std::string_view raw)>;

// The raw characters of a fixed-length field before its first NUL, at most the
// field length.
inline std::string ConvertPChar2String(const ByteBuffer& bytes, TextField field) { return bytes.text(field); }

// A castle name uses at most 12 of the 13 bytes of its field.
inline constexpr TextField CastleNameShown{castle::CastleNameText.offset, 12};

// Raw names of hero h and castle c; a record number outside its array is a RangeError.
inline std::string HeroName(const SaveImage& image, std::size_t h) {
    return ConvertPChar2String(image, Heroes.at(h) + hero::HeroNameText);
}
inline std::string CastleName(const SaveImage& image, std::size_t c) {
    return ConvertPChar2String(image, Castles.at(c) + CastleNameShown);
}

}  // namespace z2
