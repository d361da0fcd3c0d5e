#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "savegame/editing/working_copies.h"

// The dwellings of a castle and the creatures they offer for recruiting.
// Dwelling j (0..11) is TroopsAvailable word j and the building control with
// Tag 115 + j: dwellings 1..6, upgraded dwellings 2..6, second upgrade of
// dwelling 6. Each recruit slot 1..6 is fed by one group of dwellings.
namespace z2 {

inline constexpr int DwellingCount = 12;
inline constexpr int RecruitSlotCount = 6;

// The dwellings of recruit slot 1..6, the plain dwelling first and each
// upgrade after the one it improves; a slot outside 1..6 is a RangeError.
std::span<const int> SlotDwellings(int slot);
// The recruit slot that dwelling j feeds; RangeError outside 0..11.
int SlotOfDwelling(int dwelling);

bool DwellingBuilt(const CastleCopy& castle, int dwelling);

// What a recruit slot shows: the creature of its best built dwelling and that
// dwelling's count. A dwelling the castle's race does not have feeds no slot,
// so a slot with only such a dwelling built is empty.
struct RecruitSlot {
    std::uint8_t creature;  // MonsterId, MonsterNone when the slot is empty
    std::uint16_t count;
};
// A race outside 0..5 is a RangeError.
RecruitSlot AvailableTroop(const CastleCopy& castle, int slot);

// Stores a recruit count into every built dwelling of the slot.
void StoreRecruitCount(CastleCopy& castle, int slot, std::uint16_t count);

// A click on the box of `dwelling`, whose group's boxes are now checked as
// `checked` says (by dwelling). Its bit follows its box. A box checked beside
// others of its group takes over the count of the best of them, whose bits are
// cleared: the returned dwellings, whose boxes are to be unchecked.
std::vector<int> DwellingClick(CastleCopy& castle, int dwelling, const std::array<bool, DwellingCount>& checked);

}  // namespace z2
