/*
 * Checks the tables that turn record numbers and field indices into byte offsets in a save image.
 * An index outside its array must throw, since a wrong offset would silently reach another
 * record's bytes.
 */
#include "savegame/records.h"

#include <gtest/gtest.h>

#include "savegame/images.h"
#include "savegame/layout.h"

namespace z2 {
namespace {

TEST(Records, RecordNumbersOutsideTheirArrayThrow) {
    EXPECT_THROW(Heroes.at(54), RangeError);
    EXPECT_THROW(Castles.at(72), RangeError);
    EXPECT_THROW(Kingdoms.at(6), RangeError);
    EXPECT_THROW(CaptureObjects.at(144), RangeError);
    EXPECT_THROW(HeroTavernState.at(54), RangeError);
}

// Some arrays start at 1: SkillLevels[14] is valid and SkillLevels[0] throws.
TEST(Records, FieldArraysUseTheGamesNumbering) {
    EXPECT_EQ(hero::SkillLevels[14].offset, 0x81u);
    EXPECT_EQ(hero::SkillSlots[14].offset, 0x8Fu);
    EXPECT_EQ(hero::ArtifactSlots[1].offset, 0xD5u);
    EXPECT_EQ(hero::ScrollSpells[14].offset, 0xF9u);
    EXPECT_EQ(castle::GarrisonCounts[2].offset, 0x0Fu);
    EXPECT_EQ(castle::GuildSpells(5)[1].offset, 0x4Du);
    EXPECT_EQ(kingdom::KingdomResources[6].offset, 0x8Fu + 24);
    EXPECT_THROW(hero::SkillLevels[0], RangeError);
    EXPECT_THROW(hero::ArmyTypes[6], RangeError);
    EXPECT_THROW(hero::SpellBook[65], RangeError);
    EXPECT_THROW(castle::GuildSpells(0), RangeError);
    EXPECT_THROW(PlayerNames[6], RangeError);
}

TEST(Records, AThirteenCharacterHeroNameNeedsNoNul) {
    SaveImage image;
    auto name = Heroes.at(3) + hero::HeroNameText;
    // The name takes all 13 bytes, so reading must stop at the field's length, because the race
    // byte behind it is not zero.
    image.setText(name, "Thirteen_char");
    image.put(Heroes.at(3) + hero::HeroRace.offset, 2);  // the byte behind the name field
    EXPECT_EQ(image.text(name), "Thirteen_char");
}

}  // namespace
}  // namespace z2
