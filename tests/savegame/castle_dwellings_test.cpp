// Building and switching dwellings, and the troops their recruit slots offer.
#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "savegame/castle/dwellings.h"
#include "savegame/ids.h"

#include <initializer_list>

namespace z2 {
namespace {

// These must match the race numbers stored in the castle record, as the constructor below writes
// them there.
constexpr std::uint8_t Knight = 0, Warlock = 3, Wizard = 4;
constexpr std::uint8_t Ranger = 2, BlackDragon = 37, Boar = 39;

// Dwellings by troop word: 1 = Dwelling2, 6 = Dwelling2Upg, ...
constexpr int Dwelling2 = 1, Dwelling3 = 2, Dwelling4 = 3, Dwelling6 = 5;
constexpr int Dwelling2Upg = 6, Dwelling4Upg = 8, Dwelling6Upg = 10, BlackTower = 11;

// The built bits follow the troop words in order from bit 19, so Dwelling2 (1) is bit 20 and
// BlackTower (11) is bit 30.
constexpr std::uint32_t bitOf(int dwelling) { return std::uint32_t{1} << (19 + dwelling); }

// A castle of `race` with the given dwellings built, word j holding 100 + j,
// and the boxes checked as the castle page shows them after loading it.
struct Castle {
    CastleCopy copy;
    std::array<bool, DwellingCount> boxes{};

    // Loads a record from the fixture image, then overwrites race, building bits and troop counts,
    // so only the listed dwellings are built. The value 0x40 marks a castle, not a tent. The bits
    // must be stored before the loop, because DwellingBuilt reads them from the copy to set the
    // boxes.
    Castle(std::uint8_t race, std::initializer_list<int> built) {
        copy.load(ImageWithRecords(), 3);
        copy.set(castle::CastleRace, race);
        std::uint32_t bits = 0x40;
        for (int d : built) bits |= bitOf(d);
        copy.set(castle::BuildingBits, bits);
        for (int j = 0; j < DwellingCount; ++j) {
            copy.set(castle::TroopsAvailable[static_cast<std::size_t>(j)], static_cast<std::uint16_t>(100 + j));
            boxes[static_cast<std::size_t>(j)] = DwellingBuilt(copy, j);
        }
    }
    // The user changes the box of `dwelling`; the boxes the rule unchecks follow.
    std::vector<int> click(int dwelling, bool checked) {
        // The box changes before the rule runs, as with a real check box, so DwellingClick sees
        // the state after the click. It changes the copy itself but only returns the boxes to
        // uncheck; they must be applied here or the next click would start from stale boxes.
        boxes[static_cast<std::size_t>(dwelling)] = checked;
        const std::vector<int> off = DwellingClick(copy, dwelling, boxes);
        for (int o : off) boxes[static_cast<std::size_t>(o)] = false;
        return off;
    }
    std::uint16_t troops(int dwelling) const { return copy.get(castle::TroopsAvailable[static_cast<std::size_t>(dwelling)]); }
    bool built(int dwelling) const { return DwellingBuilt(copy, dwelling); }
};

TEST(Dwellings, AnUpgradeTakesOverThePlainDwellingsCountAndBack) {
    Castle kiev(Knight, {Dwelling2});
    // Differs from the default 101, so the 12 found in the upgrade's word can only have come from
    // here and not from its own 106.
    kiev.copy.set(castle::TroopsAvailable[Dwelling2], std::uint16_t{12});

    EXPECT_EQ(kiev.click(Dwelling2Upg, true), std::vector<int>{Dwelling2});
    EXPECT_EQ(kiev.troops(Dwelling2Upg), 12);
    EXPECT_FALSE(kiev.built(Dwelling2));
    EXPECT_TRUE(kiev.built(Dwelling2Upg));
    const RecruitSlot slot = AvailableTroop(kiev.copy, 2);
    EXPECT_EQ(slot.creature, Ranger);
    EXPECT_EQ(slot.count, 12);

    // A new count on the upgrade shows that switching back carries its present troops, not the 12
    // that the plain dwelling had before.
    kiev.copy.set(castle::TroopsAvailable[Dwelling2Upg], std::uint16_t{30});
    EXPECT_EQ(kiev.click(Dwelling2, true), std::vector<int>{Dwelling2Upg});
    EXPECT_EQ(kiev.troops(Dwelling2), 30);
    EXPECT_TRUE(kiev.built(Dwelling2));
    EXPECT_FALSE(kiev.built(Dwelling2Upg));
}

TEST(Dwellings, TheBlackTowerReplacesTheRedTowerAndLeavesAnEmptySlotWhenRemoved) {
    Castle warlock(Warlock, {Dwelling6Upg});
    EXPECT_EQ(warlock.click(BlackTower, true), std::vector<int>{Dwelling6Upg});
    // The count is that of word 10, 100 + 10, and replaces the tower's own 111.
    EXPECT_EQ(warlock.troops(BlackTower), 110);
    EXPECT_FALSE(warlock.built(Dwelling6Upg));
    EXPECT_EQ(AvailableTroop(warlock.copy, 6).creature, BlackDragon);

    // Removing the tower doesn't bring the replaced dwelling back, so nothing feeds slot 6 any
    // more.
    EXPECT_TRUE(warlock.click(BlackTower, false).empty());
    EXPECT_FALSE(warlock.built(BlackTower));
    EXPECT_EQ(AvailableTroop(warlock.copy, 6).creature, MonsterNone);
    EXPECT_EQ(warlock.troops(BlackTower), 110) << "the save zeroes it, not the click";
}

TEST(Dwellings, UncheckingTheOnlyDwellingOfASlotEmptiesIt) {
    Castle kiev(Knight, {Dwelling3});
    EXPECT_TRUE(kiev.click(Dwelling3, false).empty());
    EXPECT_FALSE(kiev.built(Dwelling3));
    EXPECT_EQ(AvailableTroop(kiev.copy, 3).creature, MonsterNone);
}

// A stored castle may have several dwellings of a slot built: each box's bit
// still follows that box.
TEST(Dwellings, WithBothDwellingsOfASlotStoredEachBoxOwnsItsBit) {
    Castle kiev(Knight, {Dwelling4, Dwelling4Upg});
    EXPECT_EQ(AvailableTroop(kiev.copy, 4).creature, 6) << "the upgrade wins";
    // The count comes from the upgrade's own word, 100 + 8, and is not added to the plain
    // dwelling's 103.
    EXPECT_EQ(AvailableTroop(kiev.copy, 4).count, 108);

    // With the plain dwelling's box still checked, its bit must survive, and the slot falls back
    // to its creature.
    EXPECT_TRUE(kiev.click(Dwelling4Upg, false).empty());
    EXPECT_FALSE(kiev.built(Dwelling4Upg));
    EXPECT_TRUE(kiev.built(Dwelling4));
    EXPECT_EQ(AvailableTroop(kiev.copy, 4).creature, 5);

    // A fresh castle with both built, for the opposite case of unchecking the plain dwelling.
    Castle other(Knight, {Dwelling4, Dwelling4Upg});
    EXPECT_TRUE(other.click(Dwelling4, false).empty());
    EXPECT_FALSE(other.built(Dwelling4));
    EXPECT_TRUE(other.built(Dwelling4Upg));
}

TEST(Dwellings, CheckingOneBesideTwoStoredTakesTheBestCountAndClearsBoth) {
    Castle warlock(Warlock, {Dwelling6, Dwelling6Upg});
    // The two stored dwellings hold 105 and 110 troops; the tower gets 110, not their sum, and
    // both are reported for unchecking.
    EXPECT_EQ(warlock.click(BlackTower, true), (std::vector<int>{Dwelling6, Dwelling6Upg}));
    EXPECT_EQ(warlock.troops(BlackTower), 110);
    EXPECT_FALSE(warlock.built(Dwelling6));
    EXPECT_FALSE(warlock.built(Dwelling6Upg));
    EXPECT_TRUE(warlock.built(BlackTower));
}

TEST(Dwellings, ADwellingTheRaceLacksFeedsNoSlot) {
    Castle alone(Wizard, {Dwelling2Upg});  // Wizards have no upgraded dwelling 2
    EXPECT_EQ(AvailableTroop(alone.copy, 2).creature, MonsterNone);
    EXPECT_TRUE(alone.built(Dwelling2Upg)) << "the stored bit stays";

    Castle both(Wizard, {Dwelling2, Dwelling2Upg});
    // Word 6 is marked built too, but the Wizard has no such dwelling, so creature and count come
    // from word 1: 101, not 106.
    EXPECT_EQ(AvailableTroop(both.copy, 2).creature, Boar);
    EXPECT_EQ(AvailableTroop(both.copy, 2).count, 101);

    // The tower's bit is set but ignored for a Knight, so the slot offers the creature of
    // Dwelling6.
    Castle knight(Knight, {Dwelling6, BlackTower});
    EXPECT_EQ(AvailableTroop(knight.copy, 6).creature, 9) << "only Warlocks have a black tower";

    Castle broken(Knight, {});
    // One past the last race: the lookup must throw rather than read outside the race table.
    broken.copy.set(castle::CastleRace, std::uint8_t{6});
    EXPECT_THROW(AvailableTroop(broken.copy, 1), RangeError);
}

TEST(Dwellings, ARecruitCountGoesIntoEveryBuiltDwellingOfItsSlot) {
    Castle kiev(Knight, {Dwelling4, Dwelling4Upg, Dwelling2});
    // Both dwellings of slot 4 are built, so both words get 77. Whichever later feeds the slot
    // then has the same count, and slot 2 keeps its 101.
    StoreRecruitCount(kiev.copy, 4, 77);
    EXPECT_EQ(kiev.troops(Dwelling4), 77);
    EXPECT_EQ(kiev.troops(Dwelling4Upg), 77);
    EXPECT_EQ(kiev.troops(Dwelling2), 101);

    Castle warlock(Warlock, {BlackTower});
    StoreRecruitCount(warlock.copy, 6, 5);
    EXPECT_EQ(warlock.troops(BlackTower), 5);
    // Dwelling6 shares the slot but isn't built, so its word keeps 100 + 5.
    EXPECT_EQ(warlock.troops(Dwelling6), 105);
}

TEST(Dwellings, SlotsAndTheirDwellings) {
    // Slot 6 has three dwellings: plain, upgraded and the black tower. Slots count from 1 while
    // troop words count from 0, and the loop checks that both directions of the mapping agree.
    EXPECT_EQ(std::vector<int>(SlotDwellings(6).begin(), SlotDwellings(6).end()), (std::vector<int>{5, 10, 11}));
    for (int slot = 1; slot <= RecruitSlotCount; ++slot)
        for (int d : SlotDwellings(slot)) EXPECT_EQ(SlotOfDwelling(d), slot) << d;
    EXPECT_THROW(SlotDwellings(7), RangeError);
}

}  // namespace
}  // namespace z2
