#pragma once

#include "savegame/editing/working_copies.h"

// The army formation of a hero: grouped or spread, bit 7 of ArmyFormation.
// The other bits of that byte belong to the game and are kept.
namespace z2 {

bool IsGrouped(const HeroCopy& hero);
void SetGrouped(HeroCopy& hero, bool grouped);

}  // namespace z2
