#pragma once

#include <string_view>

namespace z2 {

// The name of the object a hint entry describes: the text before the entry's
// first carriage return, empty when it has none.
constexpr std::string_view ObjectName(std::string_view hint) {
    const auto end = hint.find('\r');
    return end == std::string_view::npos ? std::string_view{} : hint.substr(0, end);
}

}  // namespace z2
