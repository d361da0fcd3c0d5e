// The statistics tables on the real main window: which rows a team button
// builds and how, what the rows show, where their pictures lead, and a build
// that yields while the window goes on.
#include "tests/editors/page_fixture.h"

#include "platform/hints.h"
#include "platform/scroll_box.h"
#include "platform/utf8_text.h"
#include "savegame/info/number_format.h"
#include "savegame/records.h"
#include "savegame/statistics/block_names.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/skill_hints.h"
#include "savegame/tables/spell_hints.h"
#include "tests/fixtures/statistics_save.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace z2 {
namespace {

using namespace fixtures;

// Fixture for the two statistics tables. A test presses a team button, which builds the rows
// before click() returns, then reads the controls through the tables in form->runTime(), indexed
// by row and by the column of the block. The save is read again for each test, so rows, busy flags
// and selections don't carry over.
class StatisticsPageTest : public PageTest {
protected:
    void SetUp() override {
        // The locale decides the digit grouping the tests compare, such as "1,500", so it is fixed
        // here and not left to the machine's setting.
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        read(statisticsSave());
    }

    // Button 0 is the human team and 1 to 3 are the computer teams, so heroButton(2) is
    // StatisticsHeroPageComp2. castleButton() counts the same way.
    QToolButton& heroButton(int k) {
        return form->components().get<QToolButton>(k == 0 ? QString("StatisticsPageHeroHumanTeam")
                                                           : QString("StatisticsHeroPageComp%1").arg(k));
    }
    QToolButton& castleButton(int k) {
        return form->components().get<QToolButton>(k == 0 ? QString("StatisticsPageCastleHumanTeam")
                                                           : QString("StatisticsCastlePageComp%1").arg(k));
    }
    QToolButton& allHeroes() { return control<QToolButton>("AllHeroes"); }
    QToolButton& allCastles() { return control<QToolButton>("AllCastles"); }

    // Runs `during` inside the first yield of the build `press` starts.
    void duringBuild(const std::function<void()>& press, const std::function<void()>& during) {
        // The timer has to be queued before the press, because press() returns only when the build
        // has ended. A zero timer fires the next time events are processed, which is the build's
        // own yield. A build that never yielded would leave `during` waiting, so a test that needs
        // proof that it ran sets a flag in it.
        QTimer::singleShot(0, form.get(), during);
        press();
    }

    // The rows of a table that hold controls.
    template <class T>
    static std::size_t rowsBuilt(const ControlRowsOf<T>& rows) {
        // A row counts once its first control exists, hidden or not. The template row of an empty
        // table is therefore still counted as one.
        std::size_t built = 0;
        for (const ControlRowOf<T>& row : rows)
            if (!row.empty() && row.front()) ++built;
        return built;
    }
    QStringList portraitNames() {
        QStringList names;
        // The list follows row order, so it shows both which heroes were taken and how they were
        // sorted. Each hero row needs a first column here, since front() is called without a test
        // for an empty row.
        for (const auto& row : form->runTime().StatHeroImages)
            if (row.front()) names << row.front()->objectName();
        return names;
    }
    // at() throws on a row or column that does not exist, so a wrong index fails the test at that
    // point. The cell must also hold a control, as the pointer is dereferenced without a test.
    QLabel& heroImage(std::size_t row, std::size_t column) { return *form->runTime().StatHeroImages.at(row).at(column); }
    QLabel& heroLabel(std::size_t row, std::size_t column) { return *form->runTime().StatHeroLabels.at(row).at(column); }
    QLabel& castleImage(std::size_t row, std::size_t column) {
        return *form->runTime().StatCastleImages.at(row).at(column);
    }
    QLabel& castleLabel(std::size_t row, std::size_t column) {
        return *form->runTime().StatCastleLabels.at(row).at(column);
    }
    // The children of a table's scrolled area that are not hidden.
    int controlsShown(const char* box) {
        // isHidden() looks at the widget's own flag and not at its parents, so the count is right
        // even while the table's tab is not the current page. Only direct children count, and
        // children that are not widgets are passed over.
        int shown = 0;
        for (QObject* child : control<ScrollBox>(box).widget()->children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isHidden()) ++shown;
        return shown;
    }
    // Delivers just the release of the left button, straight to the picture, so the target need
    // not be visible on screen. sendEvent() returns after the handler has run, and the result can
    // be checked on the next line.
    void clickPicture(QWidget& target) {
        const QPointF inside(2, 2);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, target.mapToGlobal(inside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &release);
    }
    QWidget& currentPage(const char* pageControl) { return *control<QTabWidget>(pageControl).currentWidget(); }
};

// Controls in one hero row: 35 pictures, 21 labels and 5 bevels, 35 + 21 + 5 = 61.
constexpr std::size_t HeroBlock = 61;

TEST_F(StatisticsPageTest, AKingdomsHeroesInRecordOrderEachRowCopiedFromTheOneAbove) {
    heroButton(2).click();
    // The first row is the template itself and its portrait carries the record number twice,
    // "7ww7". In a copied row the portrait's name is the record number and the column, "12w0".
    EXPECT_EQ(portraitNames(), (QStringList{"HeroPortrait7ww7", "HeroPortrait12w0", "HeroPortrait40w0"}));
    EXPECT_EQ(form->runTime().StatHeroImages.size(), 3u);
    EXPECT_EQ(heroLabel(0, 18).text(), "Thundax");
    EXPECT_EQ(heroLabel(1, 18).text(), "Ariel");
    EXPECT_EQ(heroLabel(2, 18).text(), "Dracon");
    // Skill pictures are named by row and column, not by hero: row 1 shows hero 12, yet the names
    // begin with 1. The bevels and the level label below follow the same rule.
    for (std::size_t j = 5; j <= 12; ++j)
        EXPECT_EQ(heroImage(1, j).objectName(), QString("SkillsStatisticsPage1w%1").arg(j));
    for (std::size_t j = 0; j < 5; ++j)
        EXPECT_EQ(form->runTime().StatHeroBevels[1][j]->objectName(), QString("NewBevel1p%1").arg(j));
    EXPECT_EQ(heroLabel(2, 19).objectName(), "StatPageHeroLevelLabel2w19");
    // Row 2 lies two blocks below row 0, 2 * 257 = 514 pixels, and each picture keeps its place
    // within the block.
    for (std::size_t j = 0; j < 35; ++j) EXPECT_EQ(heroImage(2, j).pos(), heroImage(0, j).pos() + QPoint(0, 514)) << j;
    for (std::size_t row = 0; row < 3; ++row) EXPECT_TRUE(heroImage(row, 33).isHidden()) << "no flag in a kingdom's table";
    // Every control but the three flags and the mark of hero 40, who is neither jailed nor sailing.
    EXPECT_EQ(controlsShown("ScrollBox1"), int(3 * HeroBlock) - 3 - 1);
}

// In the table of all heroes the row number equals the record number, because all 54 records get a
// row. Castles differ: absent records are skipped, so a castle's row and record can be different
// numbers.
TEST_F(StatisticsPageTest, TheTablesOfAllShowEveryHeroAndEveryCastlePresent) {
    allHeroes().click();
    const QStringList names = portraitNames();
    ASSERT_EQ(names.size(), 54);
    EXPECT_EQ(names.front(), "HeroPortrait0ww0");
    EXPECT_EQ(names.back(), "HeroPortrait53w0");
    EXPECT_FALSE(heroImage(3, 33).isHidden()) << "flags in the table of all";
    EXPECT_FALSE(heroImage(53, 33).isHidden()) << "also for a hero in no kingdom";

    // Castle record 0 is not present: the first block shows castle 1.
    allCastles().click();
    ASSERT_EQ(form->runTime().StatCastleImages.size(), 4u);
    EXPECT_EQ(castleImage(0, 11).objectName(), "CastleImage1ww1");
    // Row 1 shows castle record 4, and the picture's name holds that record and column 11. The
    // garrison label checked further down is named by its row instead.
    EXPECT_EQ(castleImage(1, 11).objectName(), "CastleImage4w11");
    EXPECT_EQ(castleImage(3, 12).objectName(), "CastleImage20w12");
    EXPECT_EQ(castleLabel(2, 11).text(), "Ashvale");
    EXPECT_EQ(castleLabel(1, 12).objectName(), "GarrisonLabel1w12");
    EXPECT_EQ(castleLabel(1, 12).text(), "Garrison");
    // The row is copied from the one above, so the flag picture has to be cleared for a castle
    // without an owner. The control itself is a separate matter: it is only the picture that is
    // tested here.
    EXPECT_TRUE(castleImage(2, 12).pixmap().isNull()) << "a castle of no kingdom shows no flag";
}

TEST_F(StatisticsPageTest, AKingdomWithoutRecordsShowsItsTextAndHidesTheWholeTemplate) {
    // A table with rows is built first, so the press on team 3 has to clear real content and not
    // just leave an untouched template.
    castleButton(0).click();
    castleButton(3).click();
    EXPECT_FALSE(control<QWidget>("NoCastleText").isHidden());
    // The one control left showing is the text. Every control of the template row has to be hidden
    // for the count to be 1.
    EXPECT_EQ(controlsShown("ScrollBox2"), 1);
    EXPECT_EQ(rowsBuilt(form->runTime().StatCastleImages), 1u) << "the template row stays, hidden";
    heroButton(3).click();
    EXPECT_FALSE(control<QWidget>("NoHeroText").isHidden());
    EXPECT_EQ(controlsShown("ScrollBox1"), 1);

    heroButton(2).click();
    // The text has to go again as soon as a team with heroes is chosen, or it would lie over the
    // rows.
    EXPECT_TRUE(control<QWidget>("NoHeroText").isHidden());
}

TEST_F(StatisticsPageTest, ARebuildLeavesNothingOfTheRowsBefore) {
    // A teardown of many rows gives the box a new area.
    const auto area = [this] { return control<ScrollBox>("ScrollBox1").widget(); };
    allHeroes().click();
    // The 54 rows consist of the template and 53 copies. Taking away 53 * 61 children leaves the
    // template row plus whatever else lives in the area, and a table of three rows must then have
    // exactly 2 * 61 more.
    const int oneRow = static_cast<int>(area()->children().size()) - 53 * int(HeroBlock);
    heroButton(2).click();
    EXPECT_EQ(area()->children().size(), oneRow + 2 * int(HeroBlock));
    // A bevel of row 3 can only come from the larger table, as three heroes fill rows 0 to 2. The
    // lookup by name must forget removed controls too, or a later build would clash with the old
    // names.
    EXPECT_EQ(form->components().find("NewBevel3p0"), nullptr);
    EXPECT_EQ(form->components().find("HeroPortrait0ww0"), nullptr);
    EXPECT_EQ(portraitNames().front(), "HeroPortrait7ww7");
    EXPECT_LT(area()->height(), 3 * StatisticsPage::StatBlockOffset + 10) << "the box scrolls over three rows only";

    // Pressing the pressed button again builds the same table again.
    heroButton(2).click();
    // The buttons are checkable, and a second press must not release the one that is down.
    EXPECT_TRUE(heroButton(2).isChecked());
    EXPECT_EQ(area()->children().size(), oneRow + 2 * int(HeroBlock));
}

TEST_F(StatisticsPageTest, HeroRowsShowSkillsArtifactsAndTroops) {
    heroButton(0).click();
    EXPECT_EQ(heroLabel(0, 0).text(), "5");
    EXPECT_EQ(heroLabel(0, 17).text(), "1,500");
    // The hint joins a text in the current language with a number grouped by the locale.
    EXPECT_EQ(hint(heroImage(0, 32)), "Next level: 2,000");
    EXPECT_EQ(heroLabel(0, 20).text(), "2");
    EXPECT_EQ(heroLabel(0, 19).text(), "Level");
    EXPECT_TRUE(heroLabel(0, 18).font().bold());
    EXPECT_EQ(hint(heroImage(0, 0)), "Barbarian");

    // A skill's level label stands four columns after its picture: slot 1 is picture 5 and label
    // 9, slot 3 is picture 7 and label 11.
    EXPECT_EQ(heroLabel(0, 9).text(), "2");  // Archery in slot 1
    EXPECT_TRUE(hint(heroImage(0, 5)).startsWith("Archery"));
    EXPECT_TRUE(showsHint(heroImage(0, 5)));
    EXPECT_EQ(heroLabel(0, 11).text(), "3");  // Luck over Logistics in slot 3
    EXPECT_EQ(heroLabel(0, 10).text(), " ");
    EXPECT_FALSE(showsHint(heroImage(0, 6)));
    // Slot 2 has no skill, so it takes the shared background picture. Equal cache keys mean that
    // both labels hold the same pixmap and not merely similar pixels.
    EXPECT_EQ(heroImage(0, 6).pixmap().cacheKey(), control<QLabel>("BackUpSkills").pixmap().cacheKey());

    // The hint of a scroll is made of two parts, the artifact's text and then the text of the
    // spell it holds.
    EXPECT_TRUE(hint(heroImage(0, 14)).startsWith("Spell Scroll\r\nGives the Hero the ability to cast Fireball"));
    EXPECT_FALSE(showsHint(heroImage(0, 15)));
    EXPECT_EQ(heroLabel(0, 4).text(), "25");
    // The picture and hint of the monster stay although the count is blank, as the hint of picture
    // 28 shows below. Troop pictures stand 23 columns after their counts: label 5 belongs to
    // picture 28.
    EXPECT_EQ(heroLabel(0, 5).text(), " ") << "a monster without troops has no count";
    EXPECT_TRUE(hint(heroImage(0, 28)).startsWith("Orc Chief"));
    EXPECT_TRUE(heroImage(0, 34).isHidden()) << "neither jailed nor sailing";

    // The picture of a monster is drawn once and shared by its cells.
    allHeroes().click();
    EXPECT_EQ(heroImage(0, 27).pixmap().cacheKey(), heroImage(1, 27).pixmap().cacheKey());
    EXPECT_EQ(heroImage(5, 13).pixmap().cacheKey(), heroImage(6, 13).pixmap().cacheKey());

    heroButton(2).click();
    EXPECT_FALSE(heroImage(0, 34).isHidden());
    EXPECT_EQ(hint(heroImage(0, 34)), "The Hero is sailing a boat");
    EXPECT_EQ(hint(heroImage(1, 34)), "The Hero is jailed");
    EXPECT_TRUE(heroImage(2, 34).isHidden()) << "a copied mark goes when the hero has none";
    // Hero 40 has the lowest 32-bit value, whose positive counterpart does not fit in 32 bits. The
    // expected text is therefore formatted from a 64-bit number, with the separator of the locale
    // set in SetUp.
    const QString separator = QLocale().groupSeparator();
    EXPECT_EQ(heroLabel(2, 17).text(), fromUtf8(FormatNumber(-2147483648LL, separator.toStdString())));
}

// A picture outside its list draws nothing; the row does not keep the
// picture copied from the row above.
TEST_F(StatisticsPageTest, APortraitOutsideItsListShowsNoPicture) {
    SaveBuilder b = statisticsSave();
    // The first hero gets a portrait inside the list, so that row 1 has a picture to inherit from
    // the row above. With row 0 empty as well the test would prove nothing.
    b.hero(JailedSailor).set(hero::PortraitIndex, 5);
    b.hero(Jailed).set(hero::PortraitIndex, 200);
    read(b);
    heroButton(2).click();
    EXPECT_FALSE(heroImage(0, 0).pixmap().isNull());
    EXPECT_TRUE(heroImage(1, 0).pixmap().isNull());
}

TEST_F(StatisticsPageTest, CastleRowsShowGarrisonsAndRecruits) {
    castleButton(2).click();
    EXPECT_EQ(castleLabel(0, 11).text(), "Hollin");
    EXPECT_TRUE(hint(castleImage(0, 2)).startsWith("Grand Elve"));  // the upgrade of dwelling 3
    EXPECT_EQ(castleLabel(0, 2).text(), "9");
    // A blank means that there is no dwelling, and the cell then has no hint either. The zero
    // checked for team 0 below means a dwelling with nobody to recruit, so the two must not be
    // merged.
    EXPECT_EQ(castleLabel(0, 1).text(), " ");
    EXPECT_FALSE(showsHint(castleImage(0, 1)));
    EXPECT_EQ(castleLabel(0, 6).text(), "8");
    EXPECT_EQ(castleLabel(0, 7).text(), " ");
    EXPECT_TRUE(castleImage(0, 13).isHidden()) << "no visiting hero";

    castleButton(0).click();
    EXPECT_EQ(castleLabel(0, 1).text(), "0") << "a built dwelling without troops shows 0";
    EXPECT_FALSE(castleImage(0, 13).isHidden());
    EXPECT_EQ(hint(castleImage(0, 13)), "Valeska");
    // The picture carries the number of the visiting hero's record as its help context, and a
    // click on it opens that hero.
    EXPECT_EQ(helpContextOf(&castleImage(0, 13)), int(StatHero));
}

TEST_F(StatisticsPageTest, DuringABuildOnlyItsSenderAndTheLanguageMenuStayEnabled) {
    // Set inside the yield and checked afterwards. Without it the test would pass even if the
    // build never yielded and none of the inner checks ran.
    bool checked = false;
    duringBuild([&] { allHeroes().click(); },
                [&] {
                    checked = true;
                    EXPECT_TRUE(form->statisticsPage().StatHeroPageBusy);
                    EXPECT_TRUE(allHeroes().isEnabled());
                    for (int k = 0; k < 4; ++k) EXPECT_FALSE(heroButton(k).isEnabled()) << k;
                    EXPECT_FALSE(control<QWidget>("RussianLanguageButton").isEnabled());
                    EXPECT_FALSE(control<QWidget>("EnglishLanguageButton").isEnabled());
                    // The menu entry stays usable while the two language buttons are off, so a
                    // language switch can arrive in the middle of a build and the build has to
                    // cope with it.
                    EXPECT_TRUE(control<QAction>("RussianLangMenu").isEnabled());
                    // Each page has its own busy flag, so a build of the hero table does not block
                    // the castle buttons.
                    EXPECT_TRUE(castleButton(1).isEnabled());
                });
    EXPECT_TRUE(checked);
    EXPECT_FALSE(form->statisticsPage().StatHeroPageBusy);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(heroButton(k).isEnabled()) << k;
    EXPECT_TRUE(control<QWidget>("RussianLanguageButton").isEnabled());
}

TEST_F(StatisticsPageTest, APressDuringABuildOfItsPageDoesNothingOneOfTheOtherPageBuildsAtOnce) {
    duringBuild([&] { allHeroes().click(); },
                [&] {
                    // click() on a disabled button does nothing. The count of two is what stands
                    // at the first yield: the template row and one copy.
                    heroButton(2).click();
                    EXPECT_EQ(rowsBuilt(form->runTime().StatHeroImages), 2u) << "the build goes on untouched";
                    // This build runs inside the yield of the other one and is complete when
                    // click() returns, before the hero build goes on.
                    allCastles().click();
                    EXPECT_EQ(rowsBuilt(form->runTime().StatCastleImages), 4u);
                    EXPECT_FALSE(form->statisticsPage().StatCastlePageBusy);
                    EXPECT_TRUE(allCastles().isEnabled());
                    // Both builds share the language buttons. The one that ends first must leave
                    // them off, and they come back only when the hero table is done too.
                    EXPECT_FALSE(control<QWidget>("RussianLanguageButton").isEnabled()) << "the hero table is not done";
                });
    // The hero build takes up where it yielded and still reaches all 54 rows.
    EXPECT_EQ(portraitNames().size(), 54);
    EXPECT_TRUE(control<QWidget>("RussianLanguageButton").isEnabled());
}

// The build stops at the yield: it touches none of the freed controls (the
// sanitizer build would see it) and makes no further row.
TEST_F(StatisticsPageTest, ATeardownDuringTheYieldStopsTheBuild) {
    duringBuild([&] { allHeroes().click(); }, [&] { form->MenuCloseClick(); });
    EXPECT_TRUE(form->runTime().StatHeroImages.empty());
    EXPECT_EQ(controlsShown("ScrollBox1"), 0);
    // A build that stops early still has to give back its busy flag and the buttons it disabled,
    // or the page could never be built again.
    EXPECT_FALSE(form->statisticsPage().StatHeroPageBusy);
    EXPECT_TRUE(allHeroes().isEnabled());
    EXPECT_TRUE(control<QWidget>("EnglishLanguageButton").isEnabled());

    // A reopen during the yield: the build stops, and the new file's tables build.
    open(file->path());
    // Here the window has a file again when the build resumes, so having a file open is not enough
    // to go on. The build must notice that its own rows are gone.
    duringBuild([&] { allCastles().click(); }, [&] { open(file->path()); });
    EXPECT_TRUE(form->runTime().StatCastleImages.empty());
    EXPECT_EQ(controlsShown("ScrollBox2"), 0);
    castleButton(1).click();
    EXPECT_EQ(rowsBuilt(form->runTime().StatCastleImages), 1u);
    // Castle 20 is the first row of the new table, so its picture is named in the template's way,
    // "20ww20".
    EXPECT_EQ(castleImage(0, 11).objectName(), "CastleImage20ww20");
}

TEST_F(StatisticsPageTest, ARowThatCannotBeFilledIsHiddenAndEndsTheBuild) {
    SaveBuilder broken = statisticsSave();
    // The fourth troop slot of hero 12 gets a monster number outside the list. Row 0 is already
    // finished when the error is raised, and hero 40 is still to come.
    broken.hero(Jailed).set(hero::ArmyTypes[3], 67);
    read(broken);
    heroButton(2).click();
    EXPECT_FALSE(prompter.errors().isEmpty()) << "the range error reaches the error handler";
    // Two rows: the finished one and the failed one. Hero 40 gets no row because the build ends at
    // the error. The assertion stops the test here if row 1 is missing, since the checks below
    // read it.
    ASSERT_EQ(rowsBuilt(form->runTime().StatHeroImages), 2u);
    EXPECT_FALSE(heroImage(0, 0).isHidden());
    // A half-filled row still holds values copied from the hero above, so it is hidden as a whole
    // and not left to show a mix of two heroes.
    for (std::size_t j = 0; j < 35; ++j) EXPECT_TRUE(heroImage(1, j).isHidden()) << j;
    for (std::size_t j = 0; j < 21; ++j) EXPECT_TRUE(heroLabel(1, j).isHidden()) << j;
    EXPECT_FALSE(form->statisticsPage().StatHeroPageBusy);
    EXPECT_TRUE(heroButton(0).isEnabled());
    EXPECT_TRUE(control<QWidget>("RussianLanguageButton").isEnabled());
}

TEST_F(StatisticsPageTest, APortraitOpensItsHeroAlsoOneInNoKingdomFromTheTableOfAll) {
    allHeroes().click();
    clickPicture(heroImage(30, 0));
    EXPECT_EQ(&currentPage("PageControl"), &control<QWidget>("CommonHeroInfoTab"));
    EXPECT_EQ(&currentPage("PageControl2"), &control<QWidget>("HeroPrimarySkillsTab"));
    // Hero 30 belongs to no kingdom and would be missing from a list limited by OnlyVisible, so
    // the click has to clear the box before it selects the hero. From a kingdom's table the box is
    // set instead.
    EXPECT_FALSE(control<QCheckBox>("OnlyVisible").isChecked());
    EXPECT_EQ(state.CurrentHero.loadedFrom(), std::optional<std::size_t>(30));

    heroButton(2).click();
    clickPicture(heroImage(1, 0));
    EXPECT_TRUE(control<QCheckBox>("OnlyVisible").isChecked());
    EXPECT_EQ(state.CurrentHero.loadedFrom(), std::optional<std::size_t>(Jailed));
    // The position in the name box is not a record number, so HeroBoxIndex translates it before
    // the comparison.
    EXPECT_EQ(state.HeroBoxIndex.record(control<QComboBox>("HeroNameBox").currentIndex()), Jailed);
}

TEST_F(StatisticsPageTest, ACastlePictureOrACopiedFlagOpensItsCastleThroughTheCastleList) {
    allCastles().click();
    clickPicture(castleImage(2, 11));
    EXPECT_EQ(&currentPage("PageControl"), &control<QWidget>("CastleTab"));
    EXPECT_EQ(&currentPage("PageControl3"), &control<QWidget>("CastleBuildingsPage"));
    // The box lists the castles in the same order as the table of all, so row 2 is item 2.
    EXPECT_EQ(control<QComboBox>("CastleNameBox").currentIndex(), 2);
    EXPECT_EQ(state.CurrentCastle.loadedFrom(), std::optional<std::size_t>(Ashvale));

    clickPicture(castleImage(3, 12));
    EXPECT_EQ(state.CurrentCastle.loadedFrom(), std::optional<std::size_t>(Nameless));
    // The previous click left Nameless loaded, so an unchanged castle shows that this click did
    // nothing. The next click, on the picture of the same row, proves that the row does react
    // elsewhere.
    clickPicture(castleImage(0, 12));
    EXPECT_EQ(state.CurrentCastle.loadedFrom(), std::optional<std::size_t>(Nameless)) << "row 0's flag leads nowhere";
    clickPicture(castleImage(0, 11));
    EXPECT_EQ(state.CurrentCastle.loadedFrom(), std::optional<std::size_t>(Kiev));
}

TEST_F(StatisticsPageTest, AVisitingHerosPictureOpensTheHero) {
    allCastles().click();
    // Column 13 of a castle row is the visiting hero, and a click there leads to the hero page and
    // not to the castle.
    clickPicture(castleImage(0, 13));
    EXPECT_EQ(&currentPage("PageControl"), &control<QWidget>("CommonHeroInfoTab"));
    EXPECT_EQ(state.CurrentHero.loadedFrom(), std::optional<std::size_t>(StatHero));
}

TEST_F(StatisticsPageTest, TheRowsShowTheSavedHeroNotTheEditedOne) {
    pick("HeroNameBox", 0);
    type("Attack", "42");
    // The edit must really be pending, or the "5" below would say nothing about which copy the
    // table reads.
    ASSERT_TRUE(state.Modified.HeroChanged);
    heroButton(0).click();
    EXPECT_EQ(heroLabel(0, 0).text(), "5");
    // Saving moves the edit into the data the table reads, and the next build shows 42.
    save();
    heroButton(0).click();
    EXPECT_EQ(heroLabel(0, 0).text(), "42");
}

TEST_F(StatisticsPageTest, ASwitchFromTheMenuDuringABuildReachesTheRowsBuiltAndThoseToCome) {
    // Text tables are indexed by language first: 0 is Russian and 1 is English.
    constexpr int Russian = 0;
    const auto russian = [](const auto& table, std::size_t i) { return fromUtf8(text(table, Russian, i)); };
    // A jailed hero is picked so that the hero page has a jail hint of its own, which the switch
    // must translate together with the tables.
    pick("HeroNameBox", 2);  // hero 12, jailed
    duringBuild([&] { allHeroes().click(); }, [&] { control<QAction>("RussianLangMenu").trigger(); });
    // Row 0 existed before the switch, so its hint has to be put together again from the new text
    // and the hero's number.
    EXPECT_EQ(hint(heroImage(0, 32)), fromUtf8(text(TxtNextLevel, Russian)) + "1,000") << "a row built before";
    EXPECT_EQ(hint(heroImage(StatHero, 5)), russian(SkillHints, 2));
    // The switch must not give a hint to a cell that has none.
    EXPECT_EQ(hint(heroImage(StatHero, 6)), "") << "an empty skill cell";
    EXPECT_EQ(hint(heroImage(StatHero, 13)), russian(ArtifactHints, 5));
    EXPECT_EQ(hint(heroImage(StatHero, 14)), russian(ArtifactHints, 86) + russian(SpellHints, 0));
    EXPECT_EQ(hint(heroImage(Jailed, 34)), russian(HeroStateHints, 0));
    EXPECT_EQ(hint(control<QLabel>("HeroCommonPageInJailImage")), russian(HeroStateHints, 0));
    EXPECT_EQ(heroLabel(5, 19).text(), "Уровень");

    allCastles().click();
    // Both tables are now built in Russian, and one switch back has to reach the rows of each,
    // including hints joined from two texts.
    form->ChangeLanguage(&control<QToolButton>("EnglishLanguageButton"));
    EXPECT_EQ(hint(heroImage(StatHero, 14)), "Spell Scroll\r\nGives the Hero the ability to cast " +
                                                 fromUtf8(text(SpellHints, 1, 0)));
    EXPECT_EQ(hint(heroImage(JailedSailor, 34)), "The Hero is sailing a boat");
    EXPECT_EQ(hint(heroImage(1, 32)), "Next level: 1,000");
    EXPECT_EQ(heroLabel(5, 19).text(), "Level");
    EXPECT_EQ(castleLabel(2, 12).text(), "Garrison");
    EXPECT_EQ(castleLabel(2, 13).text(), "Available to recruit");
}

}  // namespace
}  // namespace z2
