#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace z2 {

// Every byte of a UTF-8 text but the continuation bytes starts a character.
constexpr bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Characters, not bytes, of a UTF-8 text: what a control shows and counts.
constexpr std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char byte : utf8) count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

// The UTF-8 form of one character below U+0800: one byte or two.
inline std::string Utf8Character(char16_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

}  // namespace z2
