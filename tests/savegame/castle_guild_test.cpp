// The mage guild: the spells a level offers and the choice of a slot's spell.
#include <gtest/gtest.h>

#include <optional>

#include "commit_fixture.h"
#include "savegame/castle/mage_guild.h"

namespace z2 {
namespace {

using Counts = std::array<std::uint8_t, GuildLevelCount>;

// Index 0 of both arrays is guild level 1 and index 4 is level 5; a level above the guild's own
// has count 0.
struct CountCase {
    int level;
    Counts plain;
    Counts library;
};

class GuildCounts : public ::testing::TestWithParam<CountCase> {};

// A library adds one slot to each level up to the guild's own and none above it: for level 3, {3,
// 3, 2, 0, 0} becomes {4, 4, 3, 0, 0}.
TEST_P(GuildCounts, OpenTheLibrarysSlotOnEveryLevelBuilt) {
    EXPECT_EQ(GuildSpellCounts(GetParam().level, false), GetParam().plain);
    EXPECT_EQ(GuildSpellCounts(GetParam().level, true), GetParam().library);
}

INSTANTIATE_TEST_SUITE_P(Levels, GuildCounts,
                         ::testing::Values(CountCase{1, {3, 0, 0, 0, 0}, {4, 0, 0, 0, 0}},
                                           CountCase{2, {3, 3, 0, 0, 0}, {4, 4, 0, 0, 0}},
                                           CountCase{3, {3, 3, 2, 0, 0}, {4, 4, 3, 0, 0}},
                                           CountCase{4, {3, 3, 2, 2, 0}, {4, 4, 3, 3, 0}},
                                           CountCase{5, {3, 3, 2, 2, 1}, {4, 4, 3, 3, 2}}));

TEST(GuildCounts, OnlyAWizardsSpecialBuildingIsALibrary) {
    CastleCopy castle;
    castle.load(ImageWithRecords(), 0);
    // HasLibrary needs both race 4 and the flag in its second argument; the same flag with race 0
    // gives false.
    castle.set(castle::CastleRace, std::uint8_t{4});
    EXPECT_TRUE(HasLibrary(castle, true));
    EXPECT_FALSE(HasLibrary(castle, false));
    castle.set(castle::CastleRace, std::uint8_t{0});
    EXPECT_FALSE(HasLibrary(castle, true)) << "a Knight's box stands for his fortifications";
    // Levels run from 1 to 5, so 0 and 6 are refused with an exception, not answered with empty
    // counts.
    EXPECT_THROW(GuildSpellCounts(0, false), RangeError);
    EXPECT_THROW(GuildSpellCounts(6, true), RangeError);
}

// The expected value tells two kinds of nothing apart: 0 for a guild that is not built,
// std::nullopt for a built guild whose stored level cannot be shown.
struct GuildButtonCase {
    std::uint32_t bits;
    std::uint8_t level;
    std::optional<int> shown;
};

class GuildLevelButton : public ::testing::TestWithParam<GuildButtonCase> {};

// Bit 0x1 decides first: 0x40 lacks it, so even level 3 shows 0. With 0x41 the level counts, and
// must lie in 1 to 5.
TEST_P(GuildLevelButton, FollowsTheGuildBitThenTheLevel) {
    EXPECT_EQ(GuildLevelShown(GetParam().bits, GetParam().level), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuildLevelButton,
                         ::testing::Values(GuildButtonCase{0x41, 3, 3}, GuildButtonCase{0x41, 5, 5},
                                           GuildButtonCase{0x41, 0, std::nullopt},  // built, no level
                                           GuildButtonCase{0x41, 6, std::nullopt},
                                           GuildButtonCase{0x40, 3, 0},  // not built, whatever the level
                                           GuildButtonCase{0x40, 0, 0}));

// Level 1 lists Cure, Haste, Slow, Bless, ... View Resources (12 spells).
constexpr int Level1 = 12, Level2 = 11, Level5 = 10;
// Positions in the level 1 list, not stored spell bytes; the last of 12 items is 11.
constexpr int Cure = 0, Slow = 2, Bless = 3, ViewResources = 11;

// The last element of both vectors is the extra slot, and the chosen index points into the same
// vector.
struct ChoiceCase {
    const char* what;
    std::vector<int> before;  // the slots' items, the user's choice already in `chosen`
    int chosen;
    bool extraVisible;
    int listLength;
    std::vector<int> after;
};

class GuildChoice : public ::testing::TestWithParam<ChoiceCase> {};

// With the extra slot hidden, the chosen slot keeps its item and the extra one steps back; with it
// visible, the chosen slot steps forward. A step passes over items that other slots hold and wraps
// at the ends of the list: {1, 1, 2, 3} finds 2 and 3 held and settles on 4.
TEST_P(GuildChoice, MovesOnlyWhatCollides) {
    std::vector<int> items = GetParam().before;
    ChooseGuildSpell(items, GetParam().chosen, GetParam().extraVisible, GetParam().listLength);
    EXPECT_EQ(items, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuildChoice,
    ::testing::Values(
        // Bless chosen in slot 1 of a castle whose hidden extra slot holds Bless: the hidden slot gives way.
        ChoiceCase{"HiddenExtraSlotYields", {Bless, 5, 6, Bless}, 0, false, Level1, {Bless, 5, 6, Slow}},
        ChoiceCase{"HiddenExtraSlotPassesSlotsOnItsWayBack", {Bless, Slow, 6, Bless}, 0, false, Level1,
                   {Bless, Slow, 6, 1}},
        ChoiceCase{"BackFromCureWrapsToViewResources", {Cure, 5, 6, Cure}, 0, false, Level1,
                   {Cure, 5, 6, ViewResources}},
        // A Wizard's visible extra slot keeps its spell: the chosen slot moves on.
        ChoiceCase{"VisibleExtraSlotStays", {4, 1, 2, 4}, 0, true, Level2, {5, 1, 2, 4}},
        ChoiceCase{"OnFromHauntWrapsToLightningBolt", {10, 1, 2, 10}, 0, true, Level2, {0, 1, 2, 10}},
        ChoiceCase{"OnPastEverySlotHeld", {1, 1, 2, 3}, 0, true, Level2, {4, 1, 2, 3}},
        ChoiceCase{"TheExtraSlotChosenMovesOn", {3, 3}, 1, true, Level5, {3, 4}},
        ChoiceCase{"NoCollisionChangesNothing", {0, 1, 2, 3}, 2, false, Level1, {0, 1, 2, 3}},
        ChoiceCase{"ASlotWithoutItemTakesNoPart", {3, NoItem, 5, NoItem}, 0, false, Level1, {3, NoItem, 5, NoItem}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(GuildSpells, ASpellNotOnItsLevelsListShowsNoItemAndKeepsItsByte) {
    CastleCopy castle;
    castle.load(ImageWithRecords(), 0);
    const auto level4 = castle::GuildSpells(4);
    const std::uint8_t stored[3] = {1, 0, 64};  // Fireblast, Fireball (a level 3 spell), Set Water Guard
    for (std::size_t s = 0; s < 3; ++s) castle.set(level4[s], stored[s]);
    // Level 4 has a fourth field but three slots, so this byte, part of the fixture's pattern,
    // must survive the store.
    const std::uint8_t fourthByte = castle.get(level4[3]);

    // Items are list positions: byte 1 is item 0 and byte 64 is item 15, while byte 0 is not on
    // this list and becomes NoItem.
    std::vector<int> items = GuildSpellItems(castle, 4);
    EXPECT_EQ(items, (std::vector<int>{0, NoItem, 15}));

    items[0] = 3;  // Resurrect
    // Item 3 is translated back to spell byte 7; the NoItem slot has no position to translate, so
    // its byte is left alone.
    StoreGuildSpells(castle, 4, items);
    EXPECT_EQ(castle.get(level4[0]), 7);
    EXPECT_EQ(castle.get(level4[1]), 0) << "kept as stored";
    EXPECT_EQ(castle.get(level4[2]), 64);
    EXPECT_EQ(castle.get(level4[3]), fourthByte) << "level 4 has three slots";
    EXPECT_THROW(StoreGuildSpells(castle, 4, {16, 0, 0}), RangeError);
}

}  // namespace
}  // namespace z2
