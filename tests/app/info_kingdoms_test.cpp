/*
 * Reads saves with differing numbers of kingdoms and checks the controls the window makes for
 * them: team pictures, three rows of buttons, barrier column pictures and map menu items.
 * kingdoms() builds the save and read() takes it through the whole fill; tests that expect an
 * exception use load() and call FillTeamsColors() themselves. Results are found by name in the
 * form's registry or by kingdom number in the vectors of RunTimeControls. Kingdom 0 has its team
 * picture and row buttons in the window from the start, so run-time ones are numbered from 1,
 * while barrier pictures and menu items are numbered from 0.
 */
#include "info_fixture.h"

#include "platform/hints.h"
#include "platform/popup_menu.h"
#include "platform/speed_button.h"
#include "platform/window_builder.h"
#include "savegame/errors.h"
#include "savegame/records.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace z2 {
namespace {

using fixtures::SaveBuilder;

// Kingdoms 0 to count - 1 get predictable names, and personalities that repeat 0, 1, 2, so kingdom
// 4 has personality 1. The flag passed to player() is false for kingdom 0 alone, the one the menus
// mark as human.
SaveBuilder kingdoms(std::uint8_t count) {
    SaveBuilder save = fixtures::sampleSave();
    save.playerCount(count);
    for (std::uint8_t k = 0; k < count; ++k) {
        save.player(k, "Player " + std::to_string(k), k > 0);
        save.kingdom(k).set(kingdom::AIPersonality, k % 3);
    }
    return save;
}

class Kingdoms : public InfoPageTest {
protected:
    QStringList itemNames(const char* submenu) {
        QStringList names;
        for (QAction* item : submenuOf(control<QAction>(submenu)).actions()) names << item->objectName();
        return names;
    }
};

// One row of kingdom buttons: the run-time buttons' name prefix, page, the
// caption they stand right of, the kingdom-0 button and the group.
struct ButtonRow {
    const char* prefix;
    const char* page;
    const char* caption;
    const char* humanButton;
    // Tag of the kingdom-0 button; kingdom k has tagBase + k, so 2004 is kingdom 4 in the second
    // row. The tag alone therefore tells both row and kingdom.
    int tagBase;
    int group;
};
constexpr ButtonRow ButtonRows[] = {
    {"ResColors", "ResourcesTab", "ResourcesComp", "ResColorButton", 1000, 1},
    {"StatisticsHeroPageComp", "StatisticsHeroTab", "StatisticsHeroesComp", "StatisticsPageHeroHumanTeam", 2000, 2},
    {"StatisticsCastlePageComp", "StatisticsCastleTab", "StatisticsCastlesComp", "StatisticsPageCastleHumanTeam", 3000, 3},
};

TEST_F(Kingdoms, OneKingdomHasOnlyTheHumansControls) {
    read(kingdoms(1));
    RunTimeControls& rt = form->runTime();
    // The vectors keep a slot for kingdom 0, so the index is the kingdom number. The slot is null
    // here because the human's picture is not a run-time control.
    EXPECT_EQ(rt.TeamImages.size(), 1u);
    EXPECT_EQ(rt.TeamImages[0], nullptr);
    EXPECT_EQ(rt.ResColorButtons[0], nullptr);
    for (const char* name : {"Teams1", "ResColors1", "StatisticsHeroPageComp1", "StatisticsCastlePageComp1", "CompBarrierColors1"})
        EXPECT_EQ(find(name), nullptr) << name;
    // Unlike the team pictures and buttons, the barrier column has a run-time picture for kingdom
    // 0 too.
    ASSERT_NE(rt.BarrierColorImages[0], nullptr);
    EXPECT_EQ(rt.BarrierColorImages[0]->objectName(), "CompBarrierColors0");

    auto& human = control<QLabel>("HumanTeamImage");
    EXPECT_FALSE(human.pixmap().isNull());
    EXPECT_EQ(hint(human), "Warrior");
    EXPECT_TRUE(showsHint(human));
    EXPECT_EQ(hint(control<QObject>("ResColorButton")), "Player 0");
    EXPECT_FALSE(control<QToolButton>("StatisticsPageHeroHumanTeam").icon().isNull());

    EXPECT_EQ(itemNames("MakeAllWaterVisible"), QStringList{"AllWater0"});
    EXPECT_EQ(itemNames("MakeAllMapVisible"), QStringList{"AllMap0"});
    EXPECT_EQ(itemNames("MakeAllPuzzleVisible"), QStringList{"AllPuzzle0"});
    EXPECT_EQ(control<QAction>("AllMap0").text(), "Player 0 (Human)");
    EXPECT_EQ(tagOf(&control<QAction>("AllMap0")), 0);
}

// The barrier pictures follow the count down to none, but the item for kingdom 0 is made whatever
// the count is.
TEST_F(Kingdoms, NoKingdomInPlayStillGivesTheHumansMapMenuItems) {
    read(kingdoms(0));
    EXPECT_TRUE(form->runTime().BarrierColorImages.empty());
    EXPECT_EQ(itemNames("MakeAllWaterVisible"), QStringList{"AllWater0"});
    EXPECT_EQ(itemNames("MakeAllPuzzleVisible"), QStringList{"AllPuzzle0"});
}

TEST_F(Kingdoms, SixKingdomsGetTheirNamedTaggedPlacedControls) {
    // Qt leaves a child hidden when it is created under a parent already on screen, so showing the
    // window first tests that the new controls are shown explicitly.
    form->show();
    read(kingdoms(6));
    const QLabel& compTeams = control<QLabel>("CompTeams");
    QMenu* personalities = &control<QMenu>("PersonalityPopupMenu");
    for (int k = 1; k < 6; ++k) {
        auto& team = control<QLabel>(QString("Teams%1").arg(k).toLatin1());
        EXPECT_EQ(form->runTime().TeamImages[k], &team);
        // Pictures 16 wide stand 18 apart, starting 5 past the caption: kingdom 1 at +5, kingdom 2
        // at +23, kingdom 5 at +77.
        EXPECT_EQ(team.geometry(), QRect(compTeams.x() + compTeams.width() + 5 + 18 * (k - 1),
                                         control<QLabel>("HumanTeamImage").y(), 16, 16));
        EXPECT_EQ(team.parent(), &control<QObject>("GroupBox1"));
        EXPECT_EQ(popupMenu(team), personalities);
        // The hint follows the personality k % 3: kingdom 3 is again a Warrior, kingdom 4 a
        // Builder.
        EXPECT_EQ(hint(team), QString::fromLatin1(std::array{"Warrior", "Builder", "Explorer"}[k % 3]));
        EXPECT_TRUE(team.isVisible()) << "made while the window is up";
    }
    for (const ButtonRow& row : ButtonRows) {
        const QLabel& caption = control<QLabel>(row.caption);
        auto& human = control<SpeedButton>(row.humanButton);
        for (int k = 1; k < 6; ++k) {
            auto& button = control<SpeedButton>(QString("%1%2").arg(row.prefix).arg(k).toLatin1());
            EXPECT_EQ(tagOf(&button), row.tagBase + k);
            EXPECT_EQ(button.parent(), &control<QObject>(row.page));
            // Buttons 22 wide stand 27 apart, so kingdom 3 is 5 + 54 = 59 pixels past the caption.
            // The height on the page comes from the kingdom-0 button, which keeps the row level.
            EXPECT_EQ(button.geometry(), QRect(caption.x() + caption.width() + 5 + 27 * (k - 1), human.y(), 22, 22));
            EXPECT_EQ(button.groupIndex(), row.group);
            EXPECT_FALSE(button.allowAllUp());
            EXPECT_EQ(hint(button), QString("Player %1").arg(k));
            EXPECT_FALSE(button.icon().isNull());
        }
        EXPECT_EQ(human.groupIndex(), row.group);
        EXPECT_EQ(tagOf(&human), row.tagBase);
    }
    EXPECT_EQ(form->runTime().ResColorButtons[5]->objectName(), "ResColors5");
    EXPECT_EQ(form->runTime().StatCastleColorButtons[1]->objectName(), "StatisticsCastlePageComp1");
    // This row starts at kingdom 0 and has fixed coordinates: x runs from 295 to 295 + 23 * 5 =
    // 410.
    for (int k = 0; k < 6; ++k) {
        QLabel* colour = form->runTime().BarrierColorImages[k];
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(colour->objectName(), QString("CompBarrierColors%1").arg(k));
        EXPECT_EQ(colour->geometry(), QRect(295 + 23 * k, 45, 16, 16));
        EXPECT_FALSE(colour->isEnabled());
        EXPECT_EQ(hint(*colour), QString("Player %1").arg(k));
    }
    EXPECT_EQ(itemNames("MakeAllPuzzleVisible"),
              (QStringList{"AllPuzzle0", "AllPuzzle1", "AllPuzzle2", "AllPuzzle3", "AllPuzzle4", "AllPuzzle5"}));
    EXPECT_EQ(control<QAction>("AllWater4").text(), "Player 4");
    EXPECT_EQ(tagOf(&control<QAction>("AllWater4")), 4);
}

TEST_F(Kingdoms, TheDisabledBarrierColumnPicturesKeepTheirColours) {
    read(kingdoms(2));
    QLabel& colour = *form->runTime().BarrierColorImages[1];
    const QPoint centre(8, 8);
    // Qt normally draws a disabled label's pixmap greyed. Comparing the painted widget with its
    // pixmap at the middle of the 16 by 16 picture shows that the kingdom's colour survives.
    EXPECT_EQ(colour.grab().toImage().pixelColor(centre), colour.pixmap().toImage().pixelColor(centre));
}

TEST_F(Kingdoms, PressingAKingdomButtonReleasesTheOthersAndKeepsOneDown) {
    read(kingdoms(3));
    auto& human = control<SpeedButton>("ResColorButton");
    auto& second = control<SpeedButton>("ResColors2");
    human.click();
    second.click();
    EXPECT_TRUE(second.isChecked());
    EXPECT_FALSE(human.isChecked());
    // A second click on the button that is down would release it if the group allowed all up.
    second.click();
    EXPECT_TRUE(second.isChecked()) << "the group cannot go all up";
}

TEST_F(Kingdoms, ASecondReadWithFewerKingdomsLeavesNothingOfTheFirst) {
    read(kingdoms(6));
    // The second read makes new objects under some of the same names, so a lookup by name cannot
    // tell old from new. A QPointer turns null when its own object is destroyed.
    std::vector<QPointer<QObject>> first;
    for (const char* prefix : {"Teams", "ResColors", "StatisticsHeroPageComp", "StatisticsCastlePageComp",
                               "CompBarrierColors", "AllWater", "AllMap", "AllPuzzle"})
        for (int k = 0; k < 6; ++k)
            if (QObject* made = find(QString("%1%2").arg(prefix).arg(k))) first.emplace_back(made);
    // The first four prefixes exist for kingdoms 1 to 5, which gives 20; the other four also exist
    // for kingdom 0, which gives 24. The lookup skips names such as Teams0 that were not made.
    ASSERT_EQ(first.size(), 5u * 4 + 6 * 4);

    read(kingdoms(2));
    for (const QPointer<QObject>& control : first) EXPECT_TRUE(control.isNull());
    for (int k = 2; k < 6; ++k)
        for (const char* prefix : {"Teams", "ResColors", "CompBarrierColors", "AllWater", "AllMap", "AllPuzzle"})
            EXPECT_EQ(find(QString("%1%2").arg(prefix).arg(k)), nullptr) << prefix << k;
    EXPECT_EQ(itemNames("MakeAllWaterVisible"), (QStringList{"AllWater0", "AllWater1"}));
    EXPECT_EQ(form->runTime().TeamImages.size(), 2u);
    EXPECT_NE(find("Teams1"), nullptr);
}

TEST_F(Kingdoms, TheControlsAreCreatedKingdomByKingdomInTheirOrder) {
    read(kingdoms(3));
    QStringList created;
    bool runTime = false;
    // Collects every component from Teams1 to the end of the registry, so an extra or misplaced
    // one fails the comparison too. The two statistics rows are made together kingdom by kingdom,
    // while the other groups are finished one at a time.
    for (const Component& component : form->components().components()) {
        runTime = runTime || component.name == "Teams1";
        if (runTime) created << component.name;
    }
    EXPECT_EQ(created, (QStringList{"Teams1", "Teams2", "ResColors1", "ResColors2", "StatisticsHeroPageComp1",
                                    "StatisticsCastlePageComp1", "StatisticsHeroPageComp2", "StatisticsCastlePageComp2",
                                    "CompBarrierColors0", "CompBarrierColors1", "CompBarrierColors2", "AllWater0",
                                    "AllWater1", "AllWater2", "AllMap0", "AllMap1", "AllMap2", "AllPuzzle0", "AllPuzzle1",
                                    "AllPuzzle2"}));
}

TEST_F(Kingdoms, APersonalityBeyondTheTableStopsTheReadAfterItsPictureAndTheNextReadStartsClean) {
    SaveBuilder save = kingdoms(4);
    save.kingdom(2).set(kingdom::AIPersonality, 4);
    // Not read(), which would run FillTeamsColors() itself and let the exception out before the
    // check.
    load(save);
    EXPECT_THROW(form->infoPage().FillTeamsColors(), RangeError);
    EXPECT_NE(find("Teams1"), nullptr);
    auto* stopped = qobject_cast<QLabel*>(find("Teams2"));
    ASSERT_NE(stopped, nullptr);
    // The picture is entered in the vector before the personality is looked up. That order
    // matters: when the lookup throws, the half-made control is already on record for the next
    // reset to remove.
    EXPECT_EQ(form->runTime().TeamImages[2], stopped) << "the teardown frees it";
    EXPECT_FALSE(stopped->pixmap().isNull());
    EXPECT_TRUE(hint(*stopped).isEmpty());
    EXPECT_FALSE(showsHint(*stopped));
    for (const char* name : {"Teams3", "ResColors1", "CompBarrierColors0"}) EXPECT_EQ(find(name), nullptr) << name;

    // The reset in this read has to clear what the stopped fill left, or a second Teams1 and
    // Teams2 would meet the first.
    read(kingdoms(4));
    for (int k = 1; k < 4; ++k) EXPECT_EQ(form->runTime().TeamImages[k]->objectName(), QString("Teams%1").arg(k));
}

// The human's picture is set before the personality lookup throws, so it stays, while the hint,
// the button icon and the other kingdoms' controls are not reached.
TEST_F(Kingdoms, APersonalityBeyondTheTableOfTheHumanStopsBeforeItsButtons) {
    SaveBuilder save = kingdoms(3);
    save.kingdom(0).set(kingdom::AIPersonality, 4);
    load(save);
    EXPECT_THROW(form->infoPage().FillTeamsColors(), RangeError);
    auto& human = control<QLabel>("HumanTeamImage");
    EXPECT_FALSE(human.pixmap().isNull());
    EXPECT_TRUE(hint(human).isEmpty());
    EXPECT_TRUE(control<QToolButton>("ResColorButton").icon().isNull());
    EXPECT_EQ(find("Teams1"), nullptr);
}

}  // namespace
}  // namespace z2
