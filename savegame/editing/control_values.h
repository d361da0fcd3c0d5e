#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "savegame/records.h"

// What a save reads from the page controls, as plain values.
namespace z2 {

// Items of a skill level list: "Basic", "Advanced", "Expert".
constexpr std::size_t SkillLevelItemCount = 3;

// One skill slot of the hero page: a skill list and its level list.
struct SkillChoice {
    std::uint8_t skill = 0;                // selected item: SkillId 1..14, 0 = no skill
    std::optional<std::size_t> levelItem;  // position of the level list's text among its items; none for "(None)"
    bool enabled = false;
};

struct HeroControls {
    std::array<SkillChoice, 8> skills;  // slots 1..8
    std::array<bool, hero::SpellBook.count> spellBookChecked{};  // the spell book's boxes by SpellId
};

using ResourceQuantities = std::array<std::int32_t, kingdom::KingdomResources.count>;  // by ResourceId

// The hero and resource values are there only once their page reads them: a
// save whose flag asks for an area that was not read refuses rather than
// writing empty skills or zero resources.
struct SaveControls {
    std::optional<HeroControls> hero;
    std::optional<ResourceQuantities> resources;
    bool cheatBoxChecked = false;
};

}  // namespace z2
