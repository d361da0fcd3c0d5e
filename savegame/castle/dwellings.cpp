/*
 * Reads and edits the dwellings of a castle copy: which are built, what each recruit slot offers,
 * and what a click on a dwelling box changes. A dwelling number leads to its bit in BuildingBits
 * through mask and to its count through troops, both of which check the number with at. The Slots
 * table groups dwellings by recruit slot, and its order within a group decides which dwelling
 * counts as the best.
 */
#include "savegame/castle/dwellings.h"

#include "savegame/ids.h"
#include "savegame/tables/buildings.h"

namespace z2 {

namespace {

constexpr std::size_t FirstDwellingMask = 14;  // BuildingMasks entry of dwelling 0

// Indexed by slot - 1. Upgrades must follow what they improve, because AvailableTroop keeps the
// last built entry and DwellingClick takes the count of the last checked one.
const std::array<std::vector<int>, RecruitSlotCount> Slots = {{{0}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10, 11}}};

std::size_t at(int dwelling) {
    if (dwelling < 0 || dwelling >= DwellingCount) throwIndexOutside(static_cast<std::size_t>(dwelling), 0, DwellingCount);
    return static_cast<std::size_t>(dwelling);
}

std::uint32_t mask(int dwelling) { return BuildingMasks[FirstDwellingMask + at(dwelling)]; }

// Changes one bit and writes the whole word back, so the other buildings keep theirs.
void setBuilt(CastleCopy& castle, int dwelling, bool built) {
    const std::uint32_t bits = castle.get(castle::BuildingBits);
    castle.set(castle::BuildingBits, built ? bits | mask(dwelling) : bits & ~mask(dwelling));
}

Field<std::uint16_t> troops(int dwelling) { return castle::TroopsAvailable[at(dwelling)]; }

}  // namespace

std::span<const int> SlotDwellings(int slot) {
    if (slot < 1 || slot > RecruitSlotCount) throwIndexOutside(static_cast<std::size_t>(slot), 1, RecruitSlotCount);
    return Slots[static_cast<std::size_t>(slot - 1)];
}

// The inverse of Slots and to be kept in step with it: 0..5 give slots 1..6, 6..10 give 2..6, and
// 11 gives 6 again.
int SlotOfDwelling(int dwelling) {
    const std::size_t j = at(dwelling);
    return j < 6 ? static_cast<int>(j) + 1 : j < 11 ? static_cast<int>(j) - 4 : 6;
}

bool DwellingBuilt(const CastleCopy& castle, int dwelling) {
    return (castle.get(castle::BuildingBits) & mask(dwelling)) != 0;
}

RecruitSlot AvailableTroop(const CastleCopy& castle, int slot) {
    const std::uint8_t race = castle.get(castle::CastleRace);
    if (race >= DwellingMonsters.size()) throwIndexOutside(race, 0, DwellingMonsters.size());
    RecruitSlot shown{MonsterNone, 0};
    for (int dwelling : SlotDwellings(slot)) {
        const std::uint8_t creature = DwellingMonsters[race][at(dwelling)];
        // No break on a match: with dwellings 5 and 10 built, 10 overwrites 5. A creature of
        // NoDwelling leaves the earlier result standing.
        if (DwellingBuilt(castle, dwelling) && creature != NoDwelling) shown = {creature, castle.get(troops(dwelling))};
    }
    return shown;
}

// With none of the slot's dwellings built, nothing is written.
void StoreRecruitCount(CastleCopy& castle, int slot, std::uint16_t count) {
    for (int dwelling : SlotDwellings(slot))
        if (DwellingBuilt(castle, dwelling)) castle.set(troops(dwelling), count);
}

std::vector<int> DwellingClick(CastleCopy& castle, int dwelling, const std::array<bool, DwellingCount>& checked) {
    std::vector<int> others;
    if (checked[at(dwelling)])
        for (int other : SlotDwellings(SlotOfDwelling(dwelling)))
            if (other != dwelling && checked[at(other)]) others.push_back(other);
    if (!others.empty()) {
        // The others are in group order, so back() is the highest upgrade: clicking 5 with 10 and
        // 11 checked takes the count of 11.
        castle.set(troops(dwelling), castle.get(troops(others.back())));
        for (int other : others) setBuilt(castle, other, false);
    }
    // Runs for an unchecked box too, clearing its bit while its count stays stored.
    setBuilt(castle, dwelling, checked[at(dwelling)]);
    return others;
}

}  // namespace z2
