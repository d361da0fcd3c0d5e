#pragma once

#include "savegame/editing/control_values.h"
#include "savegame/editing/working_copies.h"
#include "savegame/images.h"

// How each edited area goes into the save image. Each rule checks its indices
// first and throws RangeError before it changes anything.
namespace z2 {

void CommitUltimateArtifact(const UltimateArtifact& work, SaveImage& image);

// Keeps the mage guild bit equal to "guild built" and empties the troops of
// every dwelling not built, in the copy too; then copies castle and tavern states.
void CommitCastle(CastleCopy& castle, const TavernStates& tavern, SaveImage& image);

// Sets or clears the cheat flag of every kingdom in play.
void CommitCheatFlag(bool cheatBoxChecked, SaveImage& image);

// Into kingdom `resColorTag` mod 1000; 0 (no kingdom chosen) is kingdom 0.
void CommitResources(int resColorTag, const ResourceQuantities& quantities, SaveImage& image);

void CommitObelisks(const ObeliskVisitCopy& visits, SaveImage& image);

// Rebuilds skills and spell book of the copy from the controls, then copies it.
void CommitHero(HeroCopy& hero, const HeroControls& controls, SaveImage& image);

}  // namespace z2
