#pragma once

#include "savegame/editing/modified_flags.h"
#include "savegame/editing/working_copies.h"

namespace z2 {

// The editing state every page shares, held for the program's whole run.
struct EditingState {
    HeroCopy CurrentHero;
    CastleCopy CurrentCastle;
    TavernStates TavernWork;
    ObeliskVisitCopy ObeliskVisits;
    UltimateArtifact UltimateArtifactWork;
    UltimateArtifact UltimateArtifactAccepted;  // as read, then as last confirmed in its dialog
    ModifiedFlags Modified;
    bool EditsEnabled = false;  // clear while the program fills controls itself
    bool SaveBlocked = false;   // set after a failed open or an unexpected error
    int ResColorTag = 0;        // 1000 + KingdomIndex of the resources page's kingdom; 0 = none chosen
};

}  // namespace z2
