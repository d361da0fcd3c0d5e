/*
 * Checks what artifacts do to a hero: the trait changes when one is put on, taken off or replaced,
 * the hints shown for slots, and the spells marked by worn scrolls. Trait changes are computed
 * from values alone and clamped to the page's limits, with no memory of amounts lost to a clamp.
 * Scroll marks are worked out afresh from the hero record, so the tests change slots step by step
 * and compare the whole spell set.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "savegame/errors.h"
#include "savegame/hero/artifacts.h"
#include "savegame/hero/spell_scrolls.h"
#include "savegame/ids.h"
#include "savegame/layout.h"

namespace z2 {
namespace {

// Attack, Defence, Spell Power, Knowledge, movement: the hero page's limits.
constexpr std::array<TraitLimits, TraitCount> Limits{{{0, 255}, {0, 255}, {1, 127}, {1, 255}, {0, 65535}}};

constexpr std::uint8_t UltimateSword = 1, UltimateCrown = 6, ArcaneNecklace = 8, CastersBracelet = 9, MagesRing = 10,
                       NomadBoots = 33, BroachOfShielding = 89, CrystalBall = 91, GoldenGoose = 7;

TEST(HeroArtifacts, PuttingOnTakingOffAndReplacingClampEachChangeAtTheLimits) {
    struct Case {
        const char* name;
        TraitValues before;
        std::uint8_t removed, added;
        TraitValues after;
    };
    // In the first case 250 + 12 = 262 is cut to 255; taking the sword off then gives 255 - 12 =
    // 243, not 250. A penalty works the same way: spell power 2 - 2 is raised to the minimum 1,
    // and removal gives 1 + 2 = 3. For the garb replaced by the sword, attack goes 10 - 5 + 12 =
    // 17.
    const Case cases[] = {
        {"put on", {250, 10, 5, 5, 900}, EmptySlot, UltimateSword, {255, 10, 5, 5, 900}},
        {"taken off after the clamp: the full amount", {255, 10, 5, 5, 900}, UltimateSword, 103, {243, 10, 5, 5, 900}},
        {"a negative bonus at the minimum", {0, 0, 2, 1, 0}, EmptySlot, BroachOfShielding, {0, 0, 1, 1, 0}},
        {"the negative bonus taken off", {0, 0, 1, 1, 0}, BroachOfShielding, EmptySlot, {0, 0, 3, 1, 0}},
        {"taken off at the minimum", {0, 0, 1, 1, 0}, ArcaneNecklace, EmptySlot, {0, 0, 1, 1, 0}},
        {"replaced in one slot", {0, 0, 5, 1, 0}, CastersBracelet, MagesRing, {0, 0, 6, 1, 0}},
        {"movement in hundredths", {0, 0, 1, 1, 900}, EmptySlot, NomadBoots, {0, 0, 1, 1, 1500}},
        {"every trait of a row", {1, 1, 1, 1, 0}, UltimateCrown, EmptySlot, {0, 0, 1, 1, 0}},
        {"the Battle Garb for a Crystal Ball", {10, 10, 10, 3, 0}, ArtBattleGarb, CrystalBall, {5, 5, 5, 3, 0}},
        {"a Battle Garb for the Ultimate Sword", {10, 10, 10, 3, 0}, ArtBattleGarb, UltimateSword,
         {17, 5, 5, 3, 0}},
        {"no bonus either way", {4, 4, 4, 4, 4}, GoldenGoose, ArtSpellScroll, {4, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChangeArtifact(c.before, Limits, c.removed, c.added), c.after) << c.name;
}

TEST(HeroArtifacts, FortyArtifactsCarryABonusInTheirOrder) {
    int withBonus = 0;
    // The counter is an int because a byte would wrap at 255 and the loop would never end.
    for (int id = 0; id <= 255; ++id) withBonus += ArtifactBonus(static_cast<std::uint8_t>(id)).empty() ? 0 : 1;
    EXPECT_EQ(withBonus, 40);
    const auto crown = ArtifactBonus(UltimateCrown);
    ASSERT_EQ(crown.size(), 4u);
    // The order within a row is part of the contract: Knowledge comes first and Spell Power last.
    EXPECT_EQ(crown[0].trait, Trait::Knowledge);
    EXPECT_EQ(crown[3].trait, Trait::SpellPower);
}

TEST(HeroArtifacts, TheBlankItemsMeanNoArtifact) {
    for (int item : {82, 83, 84, 85, 103, 255}) EXPECT_TRUE(IsNoArtifact(item)) << item;
    // These are the neighbours of the blank numbers. A false answer does not make a number valid:
    // 104 is not blank, yet the hint below refuses it.
    for (int item : {0, 81, 86, 102, 104}) EXPECT_FALSE(IsNoArtifact(item)) << item;
}

TEST(HeroArtifacts, AScrollHintNamesItsSpellOnlyWhenTheSaveKeepsOne) {
    // Spell number 9 is Haste. With no number the text simply stops after "cast ", as the next
    // check shows.
    EXPECT_EQ(ArtifactSlotHint(1, ArtSpellScroll, 9),
              "Spell Scroll\r\nGives the Hero the ability to cast Haste\r\nIncreases the speed of a friendly unit");
    EXPECT_EQ(ArtifactSlotHint(1, ArtSpellScroll, std::nullopt), "Spell Scroll\r\nGives the Hero the ability to cast ");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(ArtifactSlotHint(1, UltimateSword, 9).rfind("Ultimate Sword Of Dominion\r\n", 0), 0u);
    EXPECT_THROW(ArtifactSlotHint(1, ArtSpellScroll, 65), RangeError);
    EXPECT_THROW(ArtifactSlotHint(1, 104, std::nullopt), RangeError);
    EXPECT_TRUE(KeepsScrollSpells(GameEditionExpansion));
    EXPECT_FALSE(KeepsScrollSpells(GameEditionBase));
}

TEST(SpellScrolls, EveryWornScrollMarksItsSpellOnce) {
    HeroCopy hero;
    for (std::size_t slot = 1; slot <= 14; ++slot) {
        hero.set(hero::ArtifactSlots[slot], EmptySlot);
        // Both arrays are cleared, because a scroll is recognised by its artifact and its spell is
        // read from the parallel byte of the same slot.
        hero.set(hero::ScrollSpells[slot], EmptySlot);
    }
    const auto wear = [&](std::size_t slot, std::uint8_t artifact, std::uint8_t spell) {
        hero.set(hero::ArtifactSlots[slot], artifact);
        hero.set(hero::ScrollSpells[slot], spell);
    };
    EXPECT_TRUE(ScrollMarkedSpells(hero).none());

    wear(2, ArtSpellScroll, 14);
    wear(5, ArtSpellScroll, 14);
    wear(7, UltimateSword, 9);          // a spell byte beside another artifact marks nothing
    wear(9, ArtSpellScroll, EmptySlot);  // a scroll whose spell byte is 0xFF neither
    SpellSet expected;
    expected.set(14);
    EXPECT_EQ(ScrollMarkedSpells(hero), expected) << "two scrolls of one spell";

    // Spell 14 stays marked because slot 2 still holds a scroll of it.
    wear(5, ArtSpellScroll, 0);
    expected.set(0);
    EXPECT_EQ(ScrollMarkedSpells(hero), expected) << "one of them changed";

    // The slot's spell byte is now 0 but no longer counts; spell 0 stays marked only through slot
    // 5.
    wear(2, EmptySlot, 0);
    expected.reset(14);
    EXPECT_EQ(ScrollMarkedSpells(hero), expected) << "one deleted";

    // Unlike 0xFF, which marks nothing, another number outside the spells is an error for the
    // whole call.
    wear(11, ArtSpellScroll, 65);
    EXPECT_THROW(ScrollMarkedSpells(hero), RangeError);
}

TEST(SpellScrolls, TheBoxHintFollowsItsCheckedState) {
    // The cut lengths match the expected openings, so any text after them is left unchecked.
    EXPECT_EQ(ScrollSpellHint(1, false).substr(0, 37), "The Spell Scroll provides this Spell.");
    EXPECT_EQ(ScrollSpellHint(1, true).substr(0, 40), "This Spell is learned in the Magic Guild");
}

}  // namespace
}  // namespace z2
