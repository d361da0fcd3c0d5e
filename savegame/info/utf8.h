#pragma once

#include <cstddef>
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

}  // namespace z2
