#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "savegame/editing/working_copies.h"

// A hero's secondary skills: eight slots, each skill (SkillId 1..14) learned
// at most once.
namespace z2 {

inline constexpr int SkillSlotCount = 8;

// The skill a slot ends up with when `chosen` is picked while the other slots
// hold `otherSlots` (SkillIds, 0 = empty): the first skill from `chosen` on,
// 14 wrapping to 1, that no other slot holds. 0 stays 0. A skill above 14, or
// more other slots than SkillSlotCount - 1, is a RangeError.
std::uint8_t FreeSkill(std::uint8_t chosen, std::span<const std::uint8_t> otherSlots);

struct SlotSkill {
    std::uint8_t skill;  // SkillId, 0 = none
    std::uint8_t level;  // as stored: 1 Basic, 2 Advanced, 3 Expert

    friend bool operator==(const SlotSkill&, const SlotSkill&) = default;
};

// The hint of a skill list showing `skill` in language `lang`: the skill's
// name and what it does, wrapped at 45 columns. UTF-8.
std::string SkillHint(int lang, std::uint8_t skill);

// The skill the hero holds in slot 1..8, with its level; {0, 0} when none.
// Where several skills claim the slot the highest SkillId wins. A slot outside
// 1..8 is a RangeError.
SlotSkill FindSkillInSlot(const HeroCopy& hero, int slot);

}  // namespace z2
