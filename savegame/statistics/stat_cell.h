#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace z2 {

// One picture cell of a statistics row and the label that goes with it: a
// skill, an artifact, an army, garrison or recruit slot.
struct StatCell {
    std::optional<std::uint8_t> picture;  // index into the cell's picture list; none: the empty cell
    std::string hint;                     // UTF-8; shown only with a picture
    std::string label = " ";              // the label's caption, a blank when it shows nothing
};

}  // namespace z2
