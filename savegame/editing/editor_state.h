#pragma once

#include "savegame/editing/editing_state.h"
#include "savegame/info/selectors.h"
#include "savegame/save_game.h"
#include "savegame/save_stream.h"

#include <array>
#include <cstdint>
#include <vector>

namespace z2 {

// Everything the pages share: the editing state of the save, and what the
// window adds to it.
struct EditorState : EditingState {
    SaveGame Game;            // the loaded save: header bytes, images, campaign blocks, map part
    z2::SaveStream SaveStream;  // the open save file, held from opening until the next open, close or exit
    std::uint8_t LangIndex = 0;  // 0 Russian, 1 English

    std::array<bool, 8> BarrierFound{};  // per barrier colour: the map has that barrier
    bool SphinxFound = false;
    std::vector<int> TavernBoxIndex;  // hero index behind each item of the tavern selector
    // The hero and castle selectors' items and the record behind each: look a
    // chosen item's record up here, never take its position for the record.
    SelectorItems HeroBoxIndex;
    SelectorItems CastleBoxIndex;
    // By SpellId: the position among the window's components of the spell's
    // spell-book box, found again on every hero load.
    std::array<std::size_t, 65> SpellCheckIndex{};
};

}  // namespace z2
