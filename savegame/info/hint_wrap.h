#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace z2 {

inline constexpr std::size_t HintColumns = 45;

// Breaks a UTF-8 hint into lines joined by CR LF, counting columns in
// characters. A line ends after the last blank, hyphen or tab outside quotes
// once it passes `columns`; the blanks, hyphens, tabs and line breaks behind
// that point are dropped. A line break already in the text ends its line; a
// stretch without a break character stays whole however long it is.
std::string WrapHint(std::string_view text, std::size_t columns = HintColumns);

}  // namespace z2
