#pragma once

namespace z2 {

// One flag per editing area. They drive the save prompts, and all but the
// date and personality flags choose what a save commits.
struct ModifiedFlags {
    bool HeroChanged = false;
    bool CastleChanged = false;
    bool ResourcesChanged = false;
    bool CheaterChanged = false;
    bool DateChanged = false;
    bool PersonalityChanged = false;
    bool UltimateArtifactChanged = false;
    bool MapChanged = false;

    bool any() const {
        return HeroChanged || CastleChanged || ResourcesChanged || CheaterChanged || DateChanged ||
               PersonalityChanged || UltimateArtifactChanged || MapChanged;
    }
    void clearAll() { *this = ModifiedFlags{}; }
};

}  // namespace z2
