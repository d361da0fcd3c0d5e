#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace z2 {

// One flag per editing area; they drive the save prompts and choose what Save commits.
struct ModifiedFlags {
    bool HeroChanged = false;
    bool CastleChanged = false;
    bool ResourcesChanged = false;
    bool CheaterChanged = false;
    bool DateChanged = false;
    bool PersonalityChanged = false;
    bool UltimateArtifactChanged = false;
    bool MapChanged = false;

    void clear() { *this = ModifiedFlags{}; }
};

// The editing state every page shares, owned by the program for its whole run.
struct EditorState {
    std::uint8_t LangIndex = 0;  // 0 Russian, 1 English
    bool EditsEnabled = false;   // clear while the program fills controls itself
    bool SaveBlocked = false;    // set after a failed open or an unexpected error
    ModifiedFlags Modified;

    std::array<bool, 8> BarrierFound{};  // per barrier colour: the map has that barrier
    bool SphinxFound = false;
    std::vector<int> TavernBoxIndex;     // hero index behind each item of the tavern selector
};

}  // namespace z2
