#pragma once

#include <string>
#include <string_view>

// The part of Windows-1251 that the tests write into save fields: ASCII and
// the Cyrillic letters А..я at 0xC0..0xFF. The program itself takes the code
// page from the display layer.
namespace z2::testing {

inline std::string Decode1251(std::string_view raw) {
    std::string utf8;
    for (unsigned char c : raw) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            const char32_t letter = c >= 0xC0 ? U'А' + (c - 0xC0) : U'?';
            utf8 += static_cast<char>(0xC0 | (letter >> 6));
            utf8 += static_cast<char>(0x80 | (letter & 0x3F));
        }
    }
    return utf8;
}

inline std::string Encode1251(std::string_view utf8) {
    std::string raw;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            raw += static_cast<char>(c);
        } else {
            const char32_t letter = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
            raw += static_cast<char>(0xC0 + (letter - U'А'));
        }
    }
    return raw;
}

}  // namespace z2::testing
