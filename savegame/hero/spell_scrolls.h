#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "savegame/editing/working_copies.h"
#include "savegame/records.h"

// The spells that Spell Scrolls give a hero. The spell book marks them.
namespace z2 {

inline constexpr std::size_t SpellCount = hero::SpellBook.count;  // SpellId 0..64
using SpellSet = std::bitset<SpellCount>;

// Whether a save of this edition keeps the spell of a Spell Scroll: only the
// expansion's hero records hold one, so a base-edition scroll carries no
// spell the file could keep.
bool KeepsScrollSpells(std::uint8_t gameEdition);

// The spells of the Spell Scrolls the hero wears: each slot holding a scroll
// whose spell byte is not 0xFF. A spell byte above 64 is a RangeError.
SpellSet ScrollMarkedSpells(const HeroCopy& hero);

// The hint of a spell-book box that a scroll marks: whether the spell stays
// when the scroll goes, which the box's checked state tells.
std::string_view ScrollSpellHint(int lang, bool checked);

}  // namespace z2
