#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace z2 {

// A whole number in the pattern "#,###,###,##0": groups of three digits with
// the system's thousands separator between them, which the caller passes.
std::string FormatNumber(std::int64_t value, std::string_view thousandsSeparator);

}  // namespace z2
