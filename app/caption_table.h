#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace z2 {

// One caption of the main window in both languages, and the component it goes to.
struct CaptionRow {
    std::string_view russian;
    std::string_view english;
    std::string_view componentName;

    constexpr std::string_view caption(int langIndex) const { return langIndex == 0 ? russian : english; }
};

inline constexpr std::size_t CaptionTableRows = 157;

// The captions the language switch applies, in the order it applies them:
// a later row overwrites an earlier one on a control both reach.
extern const std::span<const CaptionRow, CaptionTableRows> CaptionTable;

}  // namespace z2
