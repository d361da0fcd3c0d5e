// The resources page, the personality menu and the cheat-code box on the real
// main window: what each kingdom shows, its prompt, and what reaches the file.
#include "tests/editors/page_fixture.h"

#include "platform/hints.h"
#include "platform/popup_menu.h"
#include "platform/spin_edit.h"
#include "tests/fixtures/sample_save.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <optional>

namespace z2 {
namespace {

// Positions in kingdom::KingdomResources.
constexpr std::size_t Wood = 0, Gold = 6;

// The sample save (three kingdoms) with kingdom 1 given two lighthouses and
// kingdom 2 a personality of Human.
SaveBuilder kingdomsSave() {
    SaveBuilder b = fixtures::sampleSave(SaveFileKind::ExpansionSingle);
    for (std::size_t o : {10u, 11u}) {
        b.image().set(CaptureObjects.at(o) + captureobject::OwnerKingdom, std::uint8_t{1});
        b.image().set(CaptureObjects.at(o) + captureobject::CaptureType, std::uint8_t{100});
    }
    b.image().set(ObeliskCount, std::uint8_t{12});
    // Each obelisk has a byte with one bit per kingdom. Bit 1 marks obelisk 4 as visited by
    // kingdom 1, which together with the count of 12 gives the "1/12" checked below.
    b.image().set(ObeliskVisitBits[4], std::uint8_t{0b010});
    b.kingdom(2).set(kingdom::AIPersonality, 3);
    return b;
}

class ResourcesPageTest : public PageTest {
protected:
    void SetUp() override {
        // The default locale belongs to the whole process, so TearDown has to put the system's
        // back or later tests would format numbers by this one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        read(kingdomsSave());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QToolButton& kingdomButton(std::size_t k) {
        // Kingdom 0's button has a name of its own; the others are numbered, such as "ResColors2"
        // for kingdom 2.
        return form->components().get<QToolButton>(k == 0 ? QString("ResColorButton") : QString("ResColors%1").arg(k));
    }
    void showKingdom(std::size_t k) { kingdomButton(k).click(); }
    bool down(std::size_t k) { return kingdomButton(k).isChecked(); }
    // Returns a label's text. Within this class it hides the shown() that the rename tests use to
    // ask whether a control is visible.
    QString shown(const char* label) { return control<QLabel>(label).text(); }
    int amount(const char* spin) { return control<SpinEdit>(spin).value(); }
    std::int32_t savedResource(const SaveImage& image, std::size_t k, std::size_t r) {
        return image.get(Kingdoms.at(k) + kingdom::KingdomResources[r]);
    }
};

TEST_F(ResourcesPageTest, AKingdomShowsItsHoldingsAndEnablesThePuzzle) {
    EXPECT_FALSE(control<QWidget>("WoodQty").isEnabled()) << "until a kingdom is chosen";
    showKingdom(1);

    EXPECT_TRUE(control<QWidget>("WoodQty").isEnabled());
    EXPECT_EQ(amount("WoodQty"), 25);
    EXPECT_EQ(amount("GoldQty"), 10000);
    // 250 x 1.45 is 362.5, so the half is not rounded up.
    EXPECT_EQ(shown("GoldPerDay"), "362") << "a tent, 250 x 1.45 on Expert";
    EXPECT_EQ(shown("ResPageTentsNum"), "1");
    EXPECT_EQ(shown("ResPageCastlesNum"), "0");
    EXPECT_EQ(hint(control<QObject>("ResTent")), "Dunmoor");
    EXPECT_EQ(shown("HgMineValue"), "1");
    EXPECT_EQ(shown("LighthouseValue"), "2");
    EXPECT_EQ(hint(control<QObject>("LighthouseImage")), "+1000 MP on sea");
    EXPECT_TRUE(showsHint(control<QObject>("LighthouseImage")));
    EXPECT_EQ(shown("ObeliskVisitedValue"), "1/12");
    EXPECT_TRUE(control<QWidget>("ViewPuzzle").isEnabled());
    EXPECT_EQ(tagOf(&control<QObject>("ViewPuzzle")), 1);
    EXPECT_EQ(state.ResColorTag, 1001);
    EXPECT_FALSE(saveEnabled()) << "showing a kingdom records nothing";

    // The hint must be rewritten in place for the kingdom already shown, without choosing it
    // again.
    form->ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));
    EXPECT_EQ(hint(control<QObject>("LighthouseImage")), "+1000 MP по морю");

    showKingdom(0);
    EXPECT_EQ(shown("GoldPerDay"), "1,000") << "no difficulty factor for kingdom 0";
    EXPECT_FALSE(showsHint(control<QObject>("LighthouseImage")));
    EXPECT_TRUE(hint(control<QObject>("LighthouseImage")).isEmpty()) << "nothing of kingdom 1's lighthouses to read";
}

// The three answers run in sequence on one window, and each step starts from the kingdom the
// previous answer left on show.
TEST_F(ResourcesPageTest, ThePromptOfAnotherKingdomKeepsDropsOrSavesTheEdits) {
    showKingdom(0);
    type("GoldQty", "9999");
    ASSERT_TRUE(saveEnabled());

    // The answer is set before the click, since the question comes up while the click is being
    // handled.
    prompter.answer(Answer::Cancel);
    showKingdom(1);
    // Clicking a button would normally move the pressed state, so Cancel has to leave it on
    // kingdom 0.
    EXPECT_TRUE(down(0));
    EXPECT_FALSE(down(1));
    EXPECT_EQ(amount("GoldQty"), 9999) << "the edited kingdom stays shown";

    prompter.answer(Answer::No);
    showKingdom(1);
    EXPECT_EQ(amount("GoldQty"), 10000);
    EXPECT_FALSE(state.Modified.ResourcesChanged);
    EXPECT_FALSE(saveEnabled());

    // This edit belongs to kingdom 1, shown since the No above. Yes saves it there before kingdom
    // 2's own amounts are loaded.
    type("WoodQty", "77");
    prompter.answer(Answer::Yes);
    showKingdom(2);
    // One question for each of the three switches, all with the same text.
    EXPECT_EQ(prompter.questions(), QStringList(3, "Save Resources changes?"));
    EXPECT_EQ(amount("WoodQty"), 30);

    const SaveImage saved = savedImage();
    EXPECT_EQ(savedResource(saved, 1, Wood), 77);
    EXPECT_EQ(savedResource(saved, 0, Gold), 7500) << "the dropped edit never reached the file";
    // 77 here would mean the edit had been saved to the kingdom being switched to.
    EXPECT_EQ(savedResource(saved, 2, Wood), 30);
    EXPECT_EQ(saved.get(Kingdoms.at(1) + kingdom::KingdomResources[Gold]), 10000);
}

TEST_F(ResourcesPageTest, NoDropsOnlyTheResourceEditsAndAPuzzleRevealStaysPending) {
    // A reveal as the Map menu makes it: into the working visits, with its flag.
    state.ObeliskVisits.markVisited(7, 2);
    // The flag and the button state are set by hand because the visit was marked directly, not
    // through the menu.
    state.Modified.MapChanged = true;
    form->SetSaveButtonState(true);
    showKingdom(0);
    type("WoodQty", "5");

    prompter.answer(Answer::No);
    showKingdom(2);

    EXPECT_TRUE(state.Modified.MapChanged);
    EXPECT_TRUE(saveEnabled());
    // Kingdom 2 is bit 2, so a single visit reads 0b100. Answering No must not reset it, and the
    // save below must write it.
    EXPECT_EQ(state.ObeliskVisits.visitors(7), 0b100);
    control<QToolButton>("SaveButton").click();
    const SaveImage saved = savedImage();
    EXPECT_EQ(saved.get(ObeliskVisitBits[7]), 0b100);
    // The file keeps its original 20; the typed 5 was dropped with the other resource edits.
    EXPECT_EQ(savedResource(saved, 0, Wood), 20);
}

TEST_F(ResourcesPageTest, AmountsOutsideTheLimitsShowClampedAndSaveAsShown) {
    SaveBuilder b = kingdomsSave();
    // One amount above the upper limit of 999999999 and one below zero, to exercise both ends.
    b.kingdom(1).set(kingdom::KingdomResources[Wood], 1'500'000'000).set(kingdom::KingdomResources[Gold], -5);
    TempFile other(b.build());
    open(other.path());
    showKingdom(1);
    EXPECT_EQ(amount("WoodQty"), 999999999);
    EXPECT_EQ(amount("GoldQty"), 0);
    // Showing clamped amounts is not an edit, so another resource is changed to have something to
    // save. The save then writes the clamped wood and gold too, not only the ore.
    type("OreQty", "3");
    control<QToolButton>("SaveButton").click();

    // Reads back `other`, the file now open, instead of the one the fixture made.
    const SaveImage saved = FileTest::savedImage(other);
    EXPECT_EQ(savedResource(saved, 1, Wood), 999999999);
    EXPECT_EQ(savedResource(saved, 1, Gold), 0);
    EXPECT_EQ(savedResource(saved, 1, 2), 3);
}

TEST_F(ResourcesPageTest, APersonalityChoiceWritesAtOnceAndKingdomZeroHasNoMenu) {
    EXPECT_EQ(popupMenu(control<QWidget>("HumanTeamImage")), nullptr);
    auto& team = form->components().get<QWidget>("Teams2");
    auto& menu = control<QMenu>("PersonalityPopupMenu");
    // The menu is opened for one particular picture, and its check marks and choices then apply to
    // that picture's kingdom, here kingdom 2.
    ASSERT_TRUE(openPopupMenu(team, QPoint(0, 0)));
    for (const char* item : {"Warrior1", "Builder1", "Explorer1"})
        EXPECT_FALSE(control<QAction>(item).isChecked()) << "Human has no item: " << item;
    control<QAction>("Builder1").trigger();
    menu.hide();

    // The choice is already in the game image although nothing has been saved; only the file still
    // waits for Save.
    EXPECT_EQ(state.Game.image.get(Kingdoms.at(2) + kingdom::AIPersonality), 1);
    EXPECT_EQ(hint(team), "Builder");
    EXPECT_TRUE(state.Modified.PersonalityChanged);
    EXPECT_TRUE(saveEnabled());

    ASSERT_TRUE(openPopupMenu(team, QPoint(0, 0)));
    EXPECT_TRUE(control<QAction>("Builder1").isChecked());
    // Triggering a checkable action can toggle it off, so choosing the current personality again
    // must leave both the mark and the stored value alone.
    control<QAction>("Builder1").trigger();
    menu.hide();
    EXPECT_TRUE(control<QAction>("Builder1").isChecked()) << "choosing it again keeps it";
    EXPECT_EQ(state.Game.image.get(Kingdoms.at(2) + kingdom::AIPersonality), 1);
}

TEST_F(ResourcesPageTest, TheCheatBoxEnablesSaveAndChangesOnlyItsFlags) {
    const Bytes before = file->read();
    control<QCheckBox>("CheaterBox").click();
    EXPECT_TRUE(state.Modified.CheaterChanged);
    ASSERT_TRUE(saveEnabled());
    control<QToolButton>("SaveButton").click();

    const Bytes after = file->read();
    // The loop below indexes both buffers by one size, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) changed.push_back(i);
    std::vector<std::size_t> flags;
    for (std::size_t k = 0; k < 3; ++k) flags.push_back(Kingdoms.at(k) + kingdom::CheaterFlag.offset);
    // Both lists must agree in order as well: `changed` rises by file offset and `flags` by
    // kingdom number. Exactly one byte may differ per kingdom, so any other byte touched by the
    // save fails the test.
    EXPECT_EQ(changed, flags) << "the flag of each kingdom in play, nothing else";
}

}  // namespace
}  // namespace z2
