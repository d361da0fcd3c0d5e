/*
 * Checks the rules that keep a hero's secondary skills distinct across eight page slots. One
 * function moves a chosen skill on to a free one; the other finds which skill a slot shows,
 * searching the record, where slot numbers are stored per skill.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "savegame/errors.h"
#include "savegame/hero/skills.h"

namespace z2 {
namespace {

constexpr std::uint8_t Pathfinding = 1, Archery = 2, Logistics = 3, Scouting = 4, Luck = 10, Estates = 14;

TEST(HeroSkills, AChosenSkillMovesOnToTheFirstOneNoOtherSlotHolds) {
    struct Case {
        const char* name;
        std::uint8_t chosen;
        std::vector<std::uint8_t> others;  // the seven other slots
        std::uint8_t result;
    };
    // The search counts upwards and wraps from 14 to 1: Estates and Pathfinding are taken, so the
    // second case ends at 2. With seven others and fourteen skills, a free one can always be
    // found. Skill 0 means none, so it may repeat and is returned as it is.
    const Case cases[] = {
        // Slots 1..3 held Archery, Logistics, Luck; slot 3 now chooses Archery.
        {"past Logistics", Archery, {Archery, Logistics, 0, 0, 0, 0, 0}, Scouting},
        {"wraps, never to 0", Estates, {Estates, Pathfinding, 0, 0, 0, 0, 0}, Archery},
        {"a free skill stays", Luck, {Archery, Logistics, Scouting, 0, 0, 0, 0}, Luck},
        {"seven taken", 13, {13, 14, 1, 2, 3, 4, 5}, 6},
        {"no skill", 0, {Archery, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FreeSkill(c.chosen, c.others), c.result) << c.name;
}

TEST(HeroSkills, FreeSkillRefusesWhatNoSlotCanHold) {
    // Eight others would leave no slot for the chosen skill itself.
    const std::vector<std::uint8_t> seven(7, 0), eight(8, 0);
    EXPECT_THROW(FreeSkill(15, seven), RangeError);
    EXPECT_THROW(FreeSkill(Archery, eight), RangeError);
}

TEST(HeroSkills, ASlotShowsTheHighestSkillThatClaimsIt) {
    HeroCopy hero;
    // Archery (2) and Luck (10) both claim slot 1; the higher number wins and brings its own
    // level, 2 rather than 3.
    hero.set(hero::SkillSlots[Archery], std::uint8_t{1});
    hero.set(hero::SkillLevels[Archery], std::uint8_t{3});
    hero.set(hero::SkillSlots[Luck], std::uint8_t{1});
    hero.set(hero::SkillLevels[Luck], std::uint8_t{2});
    hero.set(hero::SkillSlots[Estates], std::uint8_t{8});
    hero.set(hero::SkillLevels[Estates], std::uint8_t{7});  // kept as stored

    struct Case {
        int slot;
        SlotSkill skill;
    };
    const Case cases[] = {{1, {Luck, 2}}, {2, {0, 0}}, {8, {Estates, 7}}};
    for (const auto& c : cases) EXPECT_EQ(FindSkillInSlot(hero, c.slot), c.skill) << c.slot;
    // Slots run from 1 to 8, and these are the numbers just outside.
    for (int slot : {0, 9}) EXPECT_THROW(FindSkillInSlot(hero, slot), RangeError) << slot;
}

}  // namespace
}  // namespace z2
