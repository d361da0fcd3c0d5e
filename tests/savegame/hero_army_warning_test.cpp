/*
 * Checks the warnings raised when a hero's attack or defence, added to that of a monster in the
 * army, exceeds 127. The helper builds a hero from a short slot list, and both warnings are then
 * asked about the same hero, since each must look at its own trait only. Army types that name no
 * monster must throw rather than be ignored.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "savegame/errors.h"
#include "savegame/hero/army_warning.h"
#include "savegame/ids.h"

namespace z2 {
namespace {

constexpr std::uint8_t Archer = 1;
constexpr std::uint8_t BlackDragon = 37;  // attack 14, defence 14
constexpr std::uint8_t Titan = 46;        // attack 15, defence 15

// A hero with the given attack, defence and army (slot -> MonsterId), the
// other slots empty.
HeroCopy HeroWith(std::uint8_t attack, std::uint8_t defence, const std::map<std::size_t, std::uint8_t>& army) {
    HeroCopy hero;
    hero.set(hero::HeroAttack, attack);
    hero.set(hero::HeroDefence, defence);
    // Slots count from 1. Unlisted ones get EmptySlot explicitly, the one value that is skipped
    // without being a monster.
    for (std::size_t i = 1; i <= 5; ++i) hero.set(hero::ArmyTypes[i], army.contains(i) ? army.at(i) : EmptySlot);
    return hero;
}

TEST(ArmyWarning, WarnsWhenAMonsterPlusTheHeroExceeds127) {
    struct Case {
        std::uint8_t attack, defence;
        std::map<std::size_t, std::uint8_t> army;
        bool attackWarns, defenceWarns;
    };
    // The limit is exclusive: 114 + 14 = 128 warns, 113 + 14 = 127 does not, and likewise 112 + 15
    // = 127 for the Titan. In the fifth case the dragon in slot 4 must be found behind an Archer
    // that does not warn.
    const Case cases[] = {
        {114, 0, {{3, BlackDragon}}, true, false},
        {113, 0, {{3, BlackDragon}}, false, false},
        {0, 120, {{5, Titan}}, false, true},
        {0, 112, {{5, Titan}}, false, false},
        {114, 113, {{1, Archer}, {4, BlackDragon}}, true, false},
        {255, 255, {}, false, false},  // empty slots count for nothing
    };
    for (const auto& c : cases) {
        const HeroCopy hero = HeroWith(c.attack, c.defence, c.army);
        EXPECT_EQ(AttackExceeds(hero), c.attackWarns) << int{c.attack};
        EXPECT_EQ(DefenceExceeds(hero), c.defenceWarns) << int{c.defence};
    }
}

TEST(ArmyWarning, AnArmyTypeThatIsNoMonsterIsARangeError) {
    for (std::uint8_t type : {MonsterNone, std::uint8_t{70}, std::uint8_t{254}}) {
        // Also behind a slot that already warns.
        const HeroCopy hero = HeroWith(114, 120, {{1, BlackDragon}, {2, type}});
        EXPECT_THROW(AttackExceeds(hero), RangeError) << int{type};
        EXPECT_THROW(DefenceExceeds(hero), RangeError) << int{type};
    }
}

}  // namespace
}  // namespace z2
