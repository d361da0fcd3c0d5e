// What a castle's race and building bits make of the building controls.
#include <gtest/gtest.h>

#include "savegame/castle/buildings.h"
#include "savegame/errors.h"

#include <optional>
#include <string>

namespace z2 {
namespace {

constexpr std::uint8_t Knight = 0, Sorceress = 2, Warlock = 3, Wizard = 4, Necromancer = 5;

// A race and building bits, with the expected look of the control that has this tag. An empty
// caption differs from none: "" is a blank text for a building the race lacks, while none leaves
// the control's caption alone.
struct ControlCase {
    std::uint8_t race;
    std::uint32_t bits;
    int tag;
    std::optional<std::string> caption;  // none: the control keeps its own
    bool visible;
    bool checked;
};

class BuildingControls : public ::testing::TestWithParam<ControlCase> {};

TEST_P(BuildingControls, ShowTheRacesNameAndTheBit) {
    const ControlCase& c = GetParam();
    // The looks are ordered by tag, so the distance from the first building tag is the index.
    const BuildingLook look = ShowBuildings(c.race, c.bits)[static_cast<std::size_t>(c.tag - FirstBuildingTag)];
    // Converts to an optional string so that captions compare by content and "none" stays distinct
    // from "".
    EXPECT_EQ(look.caption ? std::optional<std::string>(*look.caption) : std::nullopt, c.caption);
    EXPECT_EQ(look.visible, c.visible);
    EXPECT_EQ(look.checked, c.checked);
}

// Tags 101, 102, 105, 106, 111 and 113 use bit tag - 100, so 0x800, bit 11, belongs to 111. Tag
// 114 uses bit 15, and the tags tested from 115 on use bit tag - 96: 0x20000000 is bit 29, for
// 125. A hidden control still reports its bit as checked.
INSTANTIATE_TEST_SUITE_P(
    RaceAndBits, BuildingControls,
    ::testing::Values(
        ControlCase{Knight, 0x2, 101, "Thieves' Guild", true, true},
        ControlCase{Knight, 0x0, 101, "Thieves' Guild", true, false},
        ControlCase{Necromancer, 0x4, 102, "", false, true},  // no tavern, whatever bit 2 holds
        ControlCase{Knight, 0x800, 111, "Farm", true, true},
        ControlCase{Sorceress, 0x800, 111, "Crystal Garden", true, true},
        ControlCase{Wizard, 0x2000, 113, "Library", true, true},
        ControlCase{Warlock, 0x2000, 113, "Dungeon", true, true},
        ControlCase{Knight, 0x8000, 114, "Captain", true, true},
        ControlCase{Knight, 0x4000, 114, "Captain", true, false},  // bit 14 belongs to no control
        ControlCase{Knight, 0x20000000, 125, "Upg.Cathedral", true, true},
        ControlCase{Knight, 0, 126, "", false, false},
        ControlCase{Warlock, 0, 125, "Red Tower", true, false},
        ControlCase{Warlock, 0x40000000, 126, "Black Tower", true, true},
        ControlCase{Wizard, 0x2000000, 121, "", false, true},  // a stored bit of a dwelling the race lacks
        ControlCase{Necromancer, 0x80000, 115, "Excavation", true, true},
        ControlCase{Knight, 0x20, 105, std::nullopt, true, true},   // a tent
        ControlCase{Knight, 0x20, 106, std::nullopt, true, false},
        ControlCase{Knight, 0x60, 105, std::nullopt, true, false},  // both bits: the castle wins
        ControlCase{Knight, 0x60, 106, std::nullopt, true, true},
        ControlCase{Necromancer, 0x40, 106, std::nullopt, true, true}));

TEST(BuildingControls, ARaceOutsideTheTableIsARangeError) {
    // Races run from 0 to 5, so 6 is the first number outside the table.
    EXPECT_THROW(ShowBuildings(6, 0), RangeError);
    EXPECT_THROW(TownKindName(6, false), RangeError);
}

TEST(TownKind, NamesTentsAndCastlesByRace) {
    EXPECT_EQ(TownKindName(Knight, false), "Knight Tent");
    EXPECT_EQ(TownKindName(Knight, true), "Knight Castle");
    EXPECT_EQ(TownKindName(Necromancer, true), "Necromancer Castle");
    // A tent's picture is the race number, and the castle's lies ten further: 3 and 13 for the
    // Warlock.
    EXPECT_EQ(TownKindPicture(Warlock, false), 3);
    EXPECT_EQ(TownKindPicture(Warlock, true), 13);
}

TEST(GuildLevelTags, NumberTheButtons) {
    // Level 0 breaks the sequence: levels 1 to 5 take tags 127 to 131, and level 0 comes after
    // them at 132. The loop checks that both conversions agree.
    EXPECT_EQ(GuildLevelTag(0), 132);
    EXPECT_EQ(GuildLevelTag(1), 127);
    EXPECT_EQ(GuildLevelTag(5), 131);
    for (int level = 0; level <= 5; ++level) EXPECT_EQ(GuildLevelOfTag(GuildLevelTag(level)), level);
}

}  // namespace
}  // namespace z2
