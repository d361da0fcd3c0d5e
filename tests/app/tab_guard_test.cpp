/*
 * Switches pages in the main window's tab controls and checks which page ends up current and which
 * control holds the focus. Each test calls start() first, since the helpers look controls up on
 * the running form, and then moves a page with choose() and reads the result through current() and
 * focused(). A file name in OpenDialog stands for an open save here, so a list such as HeroNameBox
 * holds only what a test adds to it.
 */
#include "form_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

namespace z2 {
namespace {

class TabGuards : public FormTest {
protected:
    // The user picks a tab: the page control's change handler runs.
    void choose(const char* pageControl, const char* sheet) {
        auto& pages = control<QTabWidget>(pageControl);
        pages.setCurrentWidget(&control<QWidget>(sheet));
    }
    QWidget* current(const char* pageControl) { return control<QTabWidget>(pageControl).currentWidget(); }
    bool focused(const char* name) {
        QWidget& target = control<QWidget>(name);
        QWidget* focus = form->focusWidget();
        // A widget may hand its focus to a proxy, so either one counts. Without the null check, no
        // focus at all would equal the null focusProxy() of a plain widget and pass.
        return focus == &target || (focus && focus == target.focusProxy());
    }
    void loadFileName() { form->OpenDialog().FileName = FilePath::fromNative("/saves/quest.gx1"); }
};

TEST_F(TabGuards, WithNoFileEveryTabLeadsBackToInfo) {
    start();
    for (const char* sheet : {"CommonHeroInfoTab", "ResourcesTab", "CastleTab", "BarriersInfoTab", "SphinxInfoTab",
                              "StatisticsTab"}) {
        choose("PageControl", sheet);
        EXPECT_EQ(current("PageControl"), &control<QWidget>("CommonGameInfoTab")) << sheet;
        EXPECT_TRUE(focused("PageControl")) << sheet;
    }
}

struct FocusCase {
    const char* sheet;
    const char* focus;  // nullptr: the focus stays where it was
};

TEST_F(TabGuards, WithAFileEachTabFocusesItsControl) {
    const FocusCase cases[] = {
        {"CommonHeroInfoTab", "HeroNameBox"}, {"CastleTab", "CastleNameBox"}, {"SphinxInfoTab", "SphinxContainer"},
        {"StatisticsTab", "ScrollBox1"},      {"CommonGameInfoTab", "PageControl"}, {"ResourcesTab", nullptr},
        {"BarriersInfoTab", nullptr},
    };
    start();
    loadFileName();
    for (const FocusCase& c : cases) {
        // Each case starts from the same focus. A nullptr sheet is then proved by the button still
        // holding it, and a focus left by the case before cannot pass for a new one.
        control<QWidget>("OpenFileButton").setFocus();
        choose("PageControl", c.sheet);
        EXPECT_EQ(current("PageControl"), &control<QWidget>(c.sheet));
        EXPECT_TRUE(focused(c.focus ? c.focus : "OpenFileButton")) << c.sheet;
    }
}

TEST_F(TabGuards, TheHeroTabAlwaysOpensOnItsSummary) {
    start();
    loadFileName();
    // A selected hero is what lets SpellsTab stay open; with the list empty the page jumps back,
    // as the next test shows.
    control<QComboBox>("HeroNameBox").addItem("Lord Haart");
    control<QComboBox>("HeroNameBox").setCurrentIndex(0);
    choose("PageControl", "CommonHeroInfoTab");
    choose("PageControl2", "SpellsTab");
    EXPECT_EQ(current("PageControl2"), &control<QWidget>("SpellsTab"));
    EXPECT_TRUE(focused("PageControl2"));

    // The return to the summary happens on entering the hero tab, so the test has to leave it and
    // come back while SpellsTab is still the current sub-tab.
    choose("PageControl", "ResourcesTab");
    choose("PageControl", "CommonHeroInfoTab");
    EXPECT_EQ(current("PageControl2"), &control<QWidget>("HeroPrimarySkillsTab"));
}

TEST_F(TabGuards, WithoutAHeroOrCastleTheSubTabsLeadBack) {
    start();
    loadFileName();
    for (const char* sheet : {"ArtifactsTab", "SkillsTab", "ArmyTab", "SpellsTab"}) {
        choose("PageControl2", sheet);
        EXPECT_EQ(current("PageControl2"), &control<QWidget>("HeroPrimarySkillsTab")) << sheet;
        EXPECT_TRUE(focused("HeroNameBox")) << sheet;
    }
    for (const char* sheet : {"CastleMagicGuildSpells", "GarrisonPage"}) {
        choose("PageControl3", sheet);
        EXPECT_EQ(current("PageControl3"), &control<QWidget>("CastleBuildingsPage")) << sheet;
        EXPECT_TRUE(focused("CastleNameBox")) << sheet;
    }
}

TEST_F(TabGuards, WithACastleTheGarrisonFocusesItsGroupBox) {
    start();
    loadFileName();
    control<QComboBox>("CastleNameBox").addItem("Whitestone");
    control<QComboBox>("CastleNameBox").setCurrentIndex(0);
    choose("PageControl3", "GarrisonPage");
    EXPECT_EQ(current("PageControl3"), &control<QWidget>("GarrisonPage"));
    EXPECT_TRUE(focused("GroupBox2"));
}

TEST_F(TabGuards, StatisticsSubTabsFocusTheirScrollBoxes) {
    start();
    loadFileName();
    // Choosing the castle sheet first makes the later step to the hero sheet a real change:
    // QTabWidget signals nothing when the current page is chosen again.
    choose("PageControl1", "StatisticsCastleTab");
    EXPECT_TRUE(focused("ScrollBox2"));
    choose("PageControl1", "StatisticsHeroTab");
    EXPECT_TRUE(focused("ScrollBox1"));
}

TEST_F(TabGuards, AHiddenBarrierTabMovesTheSphinxTabForward) {
    start();
    loadFileName();
    auto& pages = control<QTabWidget>("PageControl");
    // Hiding a tab must not shift which sheet the handler takes the sphinx tab for; the focus
    // target stays the one listed for it with every tab visible.
    pages.setTabVisible(pages.indexOf(&control<QWidget>("BarriersInfoTab")), false);
    choose("PageControl", "SphinxInfoTab");
    EXPECT_TRUE(focused("SphinxContainer"));
}

}  // namespace
}  // namespace z2
