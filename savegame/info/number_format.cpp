#include "savegame/info/number_format.h"

namespace z2 {

std::string FormatNumber(std::int64_t value, std::string_view thousandsSeparator) {
    // The magnitude as unsigned, so that the smallest value has one too.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += thousandsSeparator;
        out += digits[i];
    }
    return out;
}

}  // namespace z2
