/*
 * Filters typed text down to the characters a name may hold and writes the result into a
 * fixed-length field of a record.
 */
#include "savegame/editing/new_name.h"

#include "savegame/errors.h"

namespace z2 {

bool IsNameCharacter(std::uint8_t code) {
    return code == ' ' || code == '-' || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
           (code >= 'a' && code <= 'z') || code >= 192;
}

std::string KeepNameCharacters(std::string_view raw, std::size_t maxLength) {
    std::string kept;
    for (char c : raw) {
        // The limit counts kept characters, not those read: "A.B.C" with a limit of 2 gives "AB".
        if (kept.size() == maxLength) break;
        if (IsNameCharacter(static_cast<std::uint8_t>(c))) kept.push_back(c);
    }
    return kept;
}

void StoreNewName(ByteBuffer& record, TextField field, std::string_view name) {
    if (name.size() > field.length) throw RangeError("a name longer than its field");
    const std::span<std::uint8_t> bytes = record.range(field.offset, field.length);
    for (std::size_t i = 0; i < name.size(); ++i) bytes[i] = static_cast<std::uint8_t>(name[i]);
    // A six-letter name in a 13-byte field gets its NUL at byte 6; a name of 13 fills the field
    // and has none.
    if (name.size() < field.length) bytes[name.size()] = 0;
}

}  // namespace z2
