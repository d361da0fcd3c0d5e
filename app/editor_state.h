#pragma once

#include "savegame/editing/editing_state.h"

#include <array>
#include <cstdint>
#include <vector>

namespace z2 {

// Everything the pages share: the editing state of the save, and what the
// window adds to it.
struct EditorState : EditingState {
    std::uint8_t LangIndex = 0;  // 0 Russian, 1 English

    std::array<bool, 8> BarrierFound{};  // per barrier colour: the map has that barrier
    bool SphinxFound = false;
    std::vector<int> TavernBoxIndex;  // hero index behind each item of the tavern selector
};

}  // namespace z2
