#pragma once

#include "savegame/bytes.h"
#include "savegame/records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace z2 {

// The most characters a new hero or castle name holds. A hero name may fill
// its 13 bytes; a castle name keeps its NUL inside its field.
inline constexpr std::size_t HeroNameLength = hero::HeroNameText.length;
inline constexpr std::size_t CastleNameLength = castle::CastleNameText.length - 1;

// Whether a Windows-1251 code may stand in a new name: a blank, a hyphen,
// the digits, the Latin letters and the Cyrillic letters А..я (192..255).
// Ё, ё, other punctuation and the control characters may not.
bool IsNameCharacter(std::uint8_t code);

// The name characters of `raw` (Windows-1251), in order, at most `maxLength`.
std::string KeepNameCharacters(std::string_view raw, std::size_t maxLength);

// Writes a new name into a name field of a record: its characters from the
// field's first byte on, then one NUL when it is shorter than the field; the
// bytes after that NUL keep their values. A name longer than the field is a
// RangeError and writes nothing.
void StoreNewName(ByteBuffer& record, TextField field, std::string_view name);

}  // namespace z2
