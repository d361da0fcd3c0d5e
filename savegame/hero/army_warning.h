#pragma once

#include "savegame/editing/working_copies.h"

// The warning for a hero whose attack or defence, added to that of a creature
// of his army, exceeds what the game can hold.
namespace z2 {

inline constexpr int AttackDefenceLimit = 127;

// True when a monster of any filled army slot plus the hero's attack (defence)
// exceeds AttackDefenceLimit. An army type other than a MonsterId or EmptySlot
// is a RangeError.
bool AttackExceeds(const HeroCopy& hero);
bool DefenceExceeds(const HeroCopy& hero);

}  // namespace z2
