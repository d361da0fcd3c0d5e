#pragma once

#include <string>
#include <string_view>

namespace z2 {

// The text fields of a save hold Windows-1251 bytes; the pages show UTF-8.
// This is the one decoder every page passes where a Decode1251 is asked for.
std::string Decode1251Text(std::string_view raw);

}  // namespace z2
