// The Map menu's reveals and the resources page's puzzle button on the real
// main window: what they change, what they say and what reaches the file.
#include "tests/world/map_page_fixture.h"

#include "savegame/layout.h"
#include "savegame/records.h"

#include <QAction>
#include <QToolButton>
#include <QLabel>


namespace z2 {
namespace {

class MapReveal : public MapPageTest {
protected:
    // Goes through QAction::trigger, which does nothing on a disabled action, as a click on the
    // menu item would.
    void choose(const char* item) { control<QAction>(item).trigger(); }
};

TEST_F(MapReveal, EachMenuItemRevealsForItsKingdomAndSaysSoWithTheNameUpperCased) {
    const ByteBuffer before = state.Game.map.MapVisibility;
    choose("AllMap1");
    // Bit n of a tile's byte belongs to kingdom n, so AllMap1 adds 0x02 and must leave the other
    // kingdoms' bits as they were.
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(state.Game.map.MapVisibility.at(i), before.at(i) | 0x02) << "tile " << i;
    EXPECT_TRUE(state.Modified.MapChanged);
    EXPECT_TRUE(saveEnabled());

    choose("AllWater2");
    // 0x06 is the 0x02 from AllMap1 with the 0x04 of kingdom 2 added. The land tile at (10,10),
    // index 10 * 72 + 10 = 730, keeps 0x02 alone.
    EXPECT_EQ(state.Game.map.MapVisibility.at(0), 0x06) << "a water tile of the edge";
    EXPECT_EQ(state.Game.map.MapVisibility.at(10 * 72 + 10), 0x02) << "land";

    choose("AllPuzzle0");
    EXPECT_EQ(state.ObeliskVisits.visitors(0), 0b001);
    // Obelisk 4 already had kingdom 1's bit, and the reveal adds bit 0 beside it.
    EXPECT_EQ(state.ObeliskVisits.visitors(4), 0b011);
    EXPECT_EQ(state.ObeliskVisits.visitors(11), 0b001);
    EXPECT_EQ(state.ObeliskVisits.visitors(12), 0) << "the map has twelve obelisks";
    EXPECT_EQ(state.Game.image.get(ObeliskVisitBits[0]), 0) << "the image waits for Save";

    EXPECT_EQ(prompter.notices(), (QStringList{"The entire map for COMPUTER 1 is visible",
                                               "The entire water surface for COMPUTER 2 is visible",
                                               "The Puzzle for ANNA is visible"}));
    // Only the message is upper-cased; the menu item keeps the name as the save spells it.
    EXPECT_EQ(control<QAction>("AllPuzzle0").text(), "Anna (Human)");
}

TEST_F(MapReveal, TheMessageTakesTwentyCharactersOfTheNameInTheInterfaceLanguage) {
    SaveBuilder b = fixtures::mapSave();
    // All 21 bytes of the field: "великий конунг abcdef" in Windows-1251.
    b.text(PlayerNames[1], "\xe2\xe5\xeb\xe8\xea\xe8\xe9 \xea\xee\xed\xf3\xed\xe3 abcdef");
    read(b);
    toRussian();
    choose("AllMap1");
    // The name is 7 + 1 + 6 + 1 + 6 = 21 characters, so the message drops the final F, while the
    // menu text below shows all of them.
    EXPECT_EQ(prompter.notices(), QStringList{"Вся карта для ВЕЛИКИЙ КОНУНГ ABCDE открыта"});
    EXPECT_EQ(control<QAction>("AllMap1").text(), "великий конунг abcdef");
}

TEST_F(MapReveal, RevealingWaterOnALandMapChangesNothingYetCountsAsAChange) {
    SaveBuilder b = fixtures::mapSave();
    // Every tile gets the same land sprite, so the water reveal finds no tile to mark.
    for (std::size_t y = 0; y < 72; ++y)
        for (std::size_t x = 0; x < 72; ++x) b.tile(x, y).set(tile::TerrainSprite, 30);
    read(b);
    const ByteBuffer before = state.Game.map.MapVisibility;
    choose("AllWater0");
    EXPECT_EQ(state.Game.map.MapVisibility, before);
    EXPECT_EQ(prompter.notices().size(), 1);
    EXPECT_TRUE(saveEnabled());
}

TEST_F(MapReveal, ThePuzzleButtonMarksTheShownKingdomAndCountsTheObelisksOnTheMap) {
    // The count is capped at 48, the number of visit slots: 60 obelisks show as 48/48. With 0 the
    // button marks nothing.
    const struct {
        std::uint8_t obelisks;
        const char* shown;
    } cases[] = {{12, "12/12"}, {0, "0/0"}, {48, "48/48"}, {60, "48/48"}};
    for (const auto& c : cases) {
        SaveBuilder b = fixtures::mapSave();
        b.set(ObeliskCount, c.obelisks);
        read(b);
        // Choosing kingdom 2 first decides whose bit the puzzle button sets, hence 0b100 below.
        control<QToolButton>("ResColors2").click();
        control<QToolButton>("ViewPuzzle").click();

        EXPECT_EQ(control<QLabel>("ObeliskVisitedValue").text(), c.shown) << int{c.obelisks};
        EXPECT_EQ(state.ObeliskVisits.visitors(0), c.obelisks > 0 ? 0b100 : 0) << int{c.obelisks};
        EXPECT_EQ(state.ObeliskVisits.visitors(47), c.obelisks >= 48 ? 0b100 : 0) << int{c.obelisks};
        // Holds for the map with 0 obelisks too: pressing the button counts as a change even when
        // no bit is set.
        EXPECT_TRUE(state.Modified.MapChanged);
        EXPECT_TRUE(saveEnabled());
    }
    // Unlike the menu items, the button gives no notice in any of the four cases.
    EXPECT_TRUE(prompter.notices().isEmpty());
}

TEST_F(MapReveal, SaveWritesTheRevealsIntoMapPartAndHeaderAndNothingElse) {
    SaveBuilder expected = fixtures::mapSave();
    // Writes a plain 0x01 where the reveal adds its bit to what is there, so the comparison holds
    // only while mapSave leaves the other kingdoms' visibility bits clear.
    for (std::size_t i = 0; i < expected.map().MapVisibility.size(); ++i) expected.map().MapVisibility.put(i, 0x01);
    for (std::size_t o = 0; o < fixtures::MapSaveObelisks; ++o) {
        // Earlier visitors are kept and kingdom 2 is added, and only for the obelisks the map has;
        // the slots after them must reach the file untouched.
        const std::uint8_t visitors = expected.image().get(ObeliskVisitBits[o]);
        expected.image().set(ObeliskVisitBits[o], static_cast<std::uint8_t>(visitors | 0b100));
    }

    choose("AllMap0");
    choose("AllPuzzle2");
    save();
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(file->read() == expected.build());

    // Reading the file again shows that the saved bits come back through the normal open, up to
    // obelisk 11, the last of the twelve.
    open(file->path());
    EXPECT_EQ(state.Game.map.MapVisibility.at(100), 0x01);
    EXPECT_EQ(state.ObeliskVisits.visitors(11), 0b100);
}

// The ways to be left without a file held.
enum class FileLost { Closed, OpenFailed, NoSave };

class MapCommandsWithoutAFile : public MapReveal, public ::testing::WithParamInterface<FileLost> {};

// A map change goes into the file held. Without one, whichever way it went,
// every such command is off itself, and triggered anyway it does nothing.
TEST_P(MapCommandsWithoutAFile, AreOffAndDoNothing) {
    // The button has to be on first, so that finding it off later shows the effect of losing the
    // file.
    control<QToolButton>("ResColors2").click();
    ASSERT_TRUE(control<QWidget>("ViewPuzzle").isEnabled());
    // Longer than the file header, so the open cannot fail merely because the header is cut short.
    const TempFile notASave(Bytes(FileHeaderSize + 500, 0x5A));
    switch (GetParam()) {
    case FileLost::Closed:
        control<QAction>("CloseMenu").trigger();
        break;
    case FileLost::OpenFailed:
        open("/nonexistent/folder/save.gx1");
        break;
    case FileLost::NoSave:
        open(notASave.path());
        break;
    }
    // Counted after the file is lost, since a failed open may prompt on its own; only prompts from
    // the commands below would raise the number.
    const std::size_t prompts = prompter.prompts().size();
    const ByteBuffer before = state.Game.map.MapVisibility;

    for (const char* name : {"MapMenu", "MakeAllWaterVisible", "MakeAllMapVisible", "MakeAllPuzzleVisible", "AllMap0",
                             "AllWater1", "AllPuzzle2", "ChangeUltimateArtifactMenu", "ChangeUltimateArtifactPopUpMenu"}) {
        auto* command = qobject_cast<QAction*>(form->components().find(name));
        ASSERT_TRUE(command) << name;
        EXPECT_FALSE(command->isEnabled()) << name;
        command->trigger();
    }
    EXPECT_FALSE(control<QWidget>("ViewPuzzle").isEnabled());
    control<QToolButton>("ViewPuzzle").click();
    // The kingdom buttons may be gone without a file, so a missing one is passed over and not
    // treated as a failure.
    if (auto* kingdom = qobject_cast<QToolButton*>(form->components().find("ResColors2"))) kingdom->click();
    EXPECT_FALSE(control<QWidget>("ViewPuzzle").isEnabled()) << "a kingdom chosen brings it back only with a file";

    EXPECT_EQ(prompter.prompts().size(), prompts) << "no message and no dialog";
    EXPECT_EQ(state.Game.map.MapVisibility, before);
    EXPECT_FALSE(state.Modified.MapChanged);
    EXPECT_FALSE(state.Modified.UltimateArtifactChanged);
    EXPECT_FALSE(saveEnabled());
}

INSTANTIATE_TEST_SUITE_P(Ways, MapCommandsWithoutAFile,
                         ::testing::Values(FileLost::Closed, FileLost::OpenFailed, FileLost::NoSave));

}  // namespace
}  // namespace z2
