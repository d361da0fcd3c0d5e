#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "savegame/editing/working_copies.h"

// The mage guild of a castle: its level, the number of spells it offers on
// each level and the spell of each slot. Guild levels are 1..5; the spell
// slots of a level are numbered from 0, the last one being the extra slot a
// Wizard's library adds.
namespace z2 {

inline constexpr int GuildLevelCount = 5;

// A guild spell list with no item chosen.
inline constexpr int NoItem = -1;

// The spells a level button sets on levels 1..5: guild level 1..5, with or
// without the library's extra spell. A level outside 1..5 is a RangeError.
std::array<std::uint8_t, GuildLevelCount> GuildSpellCounts(int level, bool library);

// The level button a castle shows checked: 0 (MagicLvl0) when the guild bit
// is clear, the guild level when the bit is set and the level is 1..5, none
// otherwise.
std::optional<int> GuildLevelShown(std::uint32_t buildingBits, std::uint8_t guildLevel);

// The library's extra spell counts only in a Wizard's castle.
bool HasLibrary(const CastleCopy& castle, bool libraryBoxChecked);

// Slots of guild level 1..5: 4, 4, 3, 3, 2, the last one the extra slot.
int GuildSlotCount(int level);

// The item of each slot of `level`: the position of its stored spell in the
// level's list, NoItem for a spell not on the list.
std::vector<int> GuildSpellItems(const CastleCopy& castle, int level);

// The user chose an item in slot `chosen` of a level whose list has
// `listLength` spells. A regular slot moves on past the spells other slots
// hold; an extra slot that is hidden gives way instead by moving back; the
// extra slot itself, when chosen, moves on past the regular slots. Slots
// without an item take part in nothing.
void ChooseGuildSpell(std::vector<int>& items, int chosen, bool extraVisible, int listLength);

// Stores the spell of every slot of `level` that has an item; a slot without
// one keeps its stored byte. An item outside the list is a RangeError.
void StoreGuildSpells(CastleCopy& castle, int level, const std::vector<int>& items);

// The SpellId of item `item` of guild level `level`; RangeError outside the list.
std::uint8_t GuildSpell(int level, int item);

}  // namespace z2
