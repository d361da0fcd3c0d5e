/*
 * Checks that switching a hero's army formation rewrites a single bit and that the result reads
 * back correctly.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "savegame/hero/formation.h"

namespace z2 {
namespace {

TEST(HeroFormation, SettingTheFormationChangesBit7OfArmyFormationAlone) {
    for (std::uint8_t before : {0x00, 0x7F, 0x80, 0xFF, 0x35}) {
        for (bool grouped : {false, true}) {
            HeroCopy hero;
            // Sets bit 7 in a different field as well, so a write or read aimed at the wrong byte
            // is noticed.
            hero.set(hero::HeroStateFlags, std::uint8_t{0x80});
            hero.set(hero::ArmyFormation, before);
            HeroCopy expected = hero;
            // For example, 0x35 becomes 0xB5 when grouped and stays 0x35 when not.
            expected.set(hero::ArmyFormation, static_cast<std::uint8_t>((before & 0x7F) | (grouped ? 0x80 : 0)));

            SetGrouped(hero, grouped);
            EXPECT_EQ(hero, expected) << int{before} << " " << grouped;
            EXPECT_EQ(IsGrouped(hero), grouped);
        }
    }
}

}  // namespace
}  // namespace z2
