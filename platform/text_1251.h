#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace z2 {

// The text fields of a save hold Windows-1251 bytes; the pages show UTF-8.
// This is the one decoder every page passes where a Decode1251 is asked for.
std::string Decode1251Text(std::string_view raw);

// The one encoder: what the user typed, as Windows-1251 bytes. A character the
// code page lacks becomes a substitute byte.
std::string Encode1251Text(const QString& text);

}  // namespace z2
