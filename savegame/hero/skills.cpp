/*
 * Picks skills for a hero's slots and finds what a slot holds. The record stores a slot number and
 * a level for each skill, not a skill for each slot, so a slot's content is found by searching
 * through the skills.
 */
#include "savegame/hero/skills.h"

#include <algorithm>
#include <string>

#include "savegame/errors.h"
#include "savegame/info/hint_wrap.h"
#include "savegame/tables/skill_hints.h"

namespace z2 {
namespace {

constexpr std::uint8_t LastSkill = hero::SkillSlots.count;

}  // namespace

std::uint8_t FreeSkill(std::uint8_t chosen, std::span<const std::uint8_t> otherSlots) {
    if (chosen > LastSkill) throw RangeError("skill " + std::to_string(chosen) + " outside 0..14");
    // With fewer other slots than skills a free skill always exists.
    if (otherSlots.size() >= SkillSlotCount) throw RangeError("more than seven other skill slots");
    // Several slots may be empty at once, so 0 skips the search; otherwise an empty neighbour
    // would turn it into skill 1.
    if (chosen == 0) return 0;
    while (std::ranges::find(otherSlots, chosen) != otherSlots.end()) chosen = chosen == LastSkill ? 1 : chosen + 1;
    // With 13 chosen and 13, 14 and 1 held elsewhere, the search steps through 14 and 1 and ends
    // at 2.
    return chosen;
}

std::string SkillHint(int lang, std::uint8_t skill) { return WrapHint(std::string(text(SkillHints, lang, skill))); }

SlotSkill FindSkillInSlot(const HeroCopy& hero, int slot) {
    if (slot < 1 || slot > SkillSlotCount) throw RangeError("skill slot " + std::to_string(slot) + " outside 1..8");
    SlotSkill found{0, 0};
    // Runs to the end without stopping at a match, so a later skill overwrites an earlier one.
    for (std::uint8_t s = 1; s <= LastSkill; ++s)
        if (hero.get(hero::SkillSlots[s]) == slot) found = {s, hero.get(hero::SkillLevels[s])};
    return found;
}

}  // namespace z2
