/*
 * Checks that the form returns to its state without a file, both in the controls it was designed
 * with and in those created for one save. The fixture fills the run-time arrays as a load would,
 * and the tests call PrepareForm and look at what is left. Ownership is the main rule: run-time
 * controls must be destroyed and leave the registry, while the first row of the statistics table
 * belongs to the form and is only hidden. The other tests first put tabs, menus, flags and buttons
 * into a loaded state, so that each reset can be seen.
 */
#include "form_fixture.h"

#include "platform/hints.h"
#include "platform/window_builder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <set>

namespace z2 {
namespace {

class NoFileReset : public FormTest {
protected:
    // Creates one control in the form and its registry. The cast gives null when the kind does not
    // produce a T, so the kind and the type argument have to agree.
    template <class T>
    T* make(Kind kind, const QString& name, const char* parent, int tag = 0) {
        // The row keeps a bare pointer to the name, so the bytes need a variable that lives until
        // createControl has returned.
        const QByteArray utf8 = name.toUtf8();
        return qobject_cast<T*>(createControl(form->components(), *form, {utf8.constData(), kind, parent, {0, 0, 40, 20}, tag, ""}));
    }

    // Two columns of the design-time template row of the hero statistics table.
    void makeTemplate() {
        for (int j = 0; j < 2; ++j) {
            templateImages.push_back(&form->components().get<QLabel>(QString("ArtsStatisticsPage%1").arg(j + 1)));
            templateLabels.push_back(&form->components().get<QLabel>(QString("StatisticsSkill%1").arg(j + 1)));
        }
    }

    // What a reader and a statistics build create at run time for one file;
    // `fill` keeps the names of two fills apart.
    void fillRunTimeControls(int fill) {
        RunTimeControls& rt = form->runTime();
        // Joins prefix, fill and index: button 0 of the first fill is "ResColor1w0", and that of
        // the second is "ResColor2w0".
        const auto name = [fill](const char* prefix, int i) { return QString("%1%2w%3").arg(prefix).arg(fill).arg(i); };
        // Row 0 of both arrays is the template itself, so the arrays mix controls to be kept with
        // controls to be freed.
        rt.StatHeroImages = {templateImages};
        rt.StatHeroLabels = {templateLabels};
        // Rows 1 and 2 are the run-time ones. With row * 2 + j their indexes run from 2 to 5, so
        // no name repeats within a fill.
        for (int row = 1; row < 3; ++row) {
            rt.StatHeroImages.push_back({});
            rt.StatHeroLabels.push_back({});
            for (int j = 0; j < 2; ++j) {
                rt.StatHeroImages.back().push_back(make<QLabel>(Kind::Image, name("ArtsStatisticsPage", row * 2 + j), "ScrollBox1", 999));
                rt.StatHeroLabels.back().push_back(make<QLabel>(Kind::Label, name("StatisticsSkill", row * 2 + j), "ScrollBox1", 997));
            }
        }
        for (int k = 0; k < 3; ++k) {
            rt.ResColorButtons.push_back(make<QToolButton>(Kind::SpeedButton, name("ResColor", k), "ResourcesTab"));
            rt.BarrierVisitChecks.push_back({make<QCheckBox>(Kind::CheckBox, name("Visit", k), "BarriersInfoTab")});
            rt.SphinxRiddleMemos.push_back(make<QPlainTextEdit>(Kind::Memo, name("Riddle", k), "SphinxContainer"));
        }
        rt.StatHeroColorButtons.push_back(nullptr);  // no button for kingdom 0
        rt.StatHeroColorButtons.push_back(make<QToolButton>(Kind::SpeedButton, name("StatColor", 1), "StatisticsHeroTab"));
    }

    // Every control the run-time arrays hold, template rows included.
    std::vector<QPointer<QObject>> heldControls() {
        // Must be called before the reset, which empties the arrays. QPointer turns null when its
        // object is destroyed, so the copies tell afterwards what was freed. One fill gives 22
        // entries, 4 of them template controls.
        RunTimeControls& rt = form->runTime();
        std::vector<QPointer<QObject>> held;
        for (auto* rows : {&rt.StatHeroImages, &rt.StatHeroLabels})
            for (auto& row : *rows)
                for (auto& c : row) held.push_back(c.data());
        for (auto& c : rt.ResColorButtons) held.push_back(c.data());
        for (auto& row : rt.BarrierVisitChecks) held.push_back(row.front().data());
        for (auto& c : rt.SphinxRiddleMemos) held.push_back(c.data());
        // Takes only the last button: the entry for kingdom 0 is null from the start and would
        // look like a freed control.
        held.push_back(rt.StatHeroColorButtons.back().data());
        return held;
    }

    ControlRowOf<QLabel> templateImages;
    ControlRowOf<QLabel> templateLabels;
};

TEST_F(NoFileReset, ASecondFillLeavesNothingOfTheFirstButTheHiddenTemplate) {
    start();
    makeTemplate();
    // Plain addresses taken up front, used to tell the template from the run-time controls
    // whatever happens to the arrays.
    const std::set<QObject*> templateRow{templateImages[0], templateImages[1], templateLabels[0], templateLabels[1]};
    fillRunTimeControls(1);
    const std::vector<QPointer<QObject>> first = heldControls();
    // Holds the 18 run-time controls. After the reset these pointers may only be compared, not
    // followed, since their objects are gone.
    std::set<QObject*> freed;
    for (QObject* c : first)
        if (!templateRow.count(c)) freed.insert(c);

    form->PrepareForm();
    for (const QPointer<QObject>& c : first) {
        if (templateRow.count(c.data())) {
            ASSERT_FALSE(c.isNull()) << "a template control was freed";
            EXPECT_TRUE(qobject_cast<QWidget*>(c)->isHidden());
        } else {
            EXPECT_TRUE(c.isNull()) << "a run-time control survived";
        }
    }
    // Destroying a control is not enough: an entry left in the registry would hand out a dangling
    // pointer on the next lookup.
    for (const Component& c : form->components().components())
        EXPECT_EQ(freed.count(c.object), 0u) << "the registry still holds a freed control";
    EXPECT_TRUE(form->runTime().StatHeroImages.empty());
    EXPECT_TRUE(form->runTime().BarrierVisitChecks.empty());

    // The template row goes into the arrays a second time, so it has to outlive any number of
    // resets.
    fillRunTimeControls(2);
    const std::vector<QPointer<QObject>> second = heldControls();
    form->PrepareForm();
    for (const QPointer<QObject>& c : second) EXPECT_EQ(c.isNull(), !templateRow.count(c.data()));
    for (QObject* c : templateRow) EXPECT_TRUE(qobject_cast<QWidget*>(c)->isHidden());
    // Looks up one name from each fill, which shows that the registry has dropped them by name as
    // well.
    EXPECT_EQ(form->components().find("ResColor1w0"), nullptr);
    EXPECT_EQ(form->components().find("ResColor2w0"), nullptr);
}

// Calls the cleanup directly with an array that has no first row to keep. TavernBoxIndex holds
// plain numbers and no controls, yet it belongs to the loaded file and must be emptied too.
TEST_F(NoFileReset, AnEmptyArrayIsSkipped) {
    start();
    form->runTime().StatCastleBevels.clear();
    form->state().TavernBoxIndex = {3, 7};
    form->DeleteAllDynamicComponentsStructures();
    EXPECT_TRUE(form->runTime().StatCastleBevels.empty());
    EXPECT_TRUE(form->state().TavernBoxIndex.empty());
}

TEST_F(NoFileReset, UnchecksAndDisablesTheBoxesAndButtonsTaggedForIt) {
    start();
    auto* tent = make<QRadioButton>(Kind::RadioButton, "LaterRadio1", "CastleBuildingsPage", 101);
    auto* castle = make<QRadioButton>(Kind::RadioButton, "LaterRadio2", "CastleBuildingsPage", 102);
    // Tags 101, 102 and 199 are reset while 100 and 200 are not, so the range excludes both of its
    // ends.
    auto* tavern = make<QCheckBox>(Kind::CheckBox, "Building3", "CastleBuildingsPage", 199);
    auto* below = make<QCheckBox>(Kind::CheckBox, "Below", "CastleBuildingsPage", 100);
    auto* above = make<QCheckBox>(Kind::CheckBox, "Above", "CastleBuildingsPage", 200);
    setShowHint(*castle, true);
    // By default Qt ignores setChecked(false) on the checked radio button of a group whose members
    // exclude each other, so the reset needs more than that call to clear this one.
    castle->setChecked(true);
    for (QCheckBox* box : {tavern, below, above}) box->setChecked(true);

    form->PrepareForm();
    for (QAbstractButton* reset : std::initializer_list<QAbstractButton*>{tent, castle, tavern}) {
        EXPECT_FALSE(reset->isChecked()) << reset->objectName().toStdString();
        EXPECT_FALSE(reset->isEnabled()) << reset->objectName().toStdString();
    }
    // The hint is switched off along with the button; it was turned on above so that the change
    // can be seen.
    EXPECT_FALSE(showsHint(*castle));
    for (QCheckBox* untouched : {below, above}) {
        EXPECT_TRUE(untouched->isChecked());
        EXPECT_TRUE(untouched->isEnabled());
    }
}

// Everything before the reset sets a value that differs from the expected one, so no check can
// pass on the start state alone.
TEST_F(NoFileReset, PutsTheFrameBackToItsNoFileState) {
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    form->setWindowTitle("Zorvak II Save Editor 2.8.6 - quest.gx1");
    auto& pages = control<QTabWidget>("PageControl");
    auto& statistics = control<QTabWidget>("PageControl1");
    statistics.setCurrentWidget(&control<QWidget>("StatisticsCastleTab"));
    // Stands for a save that has neither of these two pages; the reset must show both again, or
    // they would stay hidden for the next file.
    pages.setTabVisible(pages.indexOf(&control<QWidget>("SphinxInfoTab")), false);
    pages.setTabVisible(pages.indexOf(&control<QWidget>("BarriersInfoTab")), false);
    control<QAction>("MapMenu").setEnabled(true);
    control<QAction>("CloseMenu").setEnabled(true);
    control<QAction>("CloseMenu").setText("Close [quest.gx1]");
    form->SetSaveButtonState(true);
    state.Modified.HeroChanged = state.Modified.MapChanged = true;
    // One entry of the array stands for all of them, set together with the single flag.
    state.BarrierFound[5] = state.SphinxFound = true;

    form->PrepareForm();
    EXPECT_EQ(form->windowTitle(), "Zorvak II Save Editor 2.8.6");
    EXPECT_EQ(pages.currentWidget(), &control<QWidget>("CommonGameInfoTab"));
    EXPECT_EQ(statistics.currentWidget(), &control<QWidget>("StatisticsHeroTab"));
    EXPECT_TRUE(pages.isTabVisible(pages.indexOf(&control<QWidget>("SphinxInfoTab"))));
    EXPECT_TRUE(pages.isTabVisible(pages.indexOf(&control<QWidget>("BarriersInfoTab"))));
    EXPECT_FALSE(control<QAction>("MapMenu").isEnabled());
    EXPECT_FALSE(control<QAction>("CloseMenu").isEnabled());
    // The file name in brackets is gone, and the word is English because the form was started with
    // an English locale.
    EXPECT_EQ(control<QAction>("CloseMenu").text(), "Close");
    EXPECT_FALSE(control<QToolButton>("SaveButton").isEnabled());
    EXPECT_FALSE(control<QAction>("SaveMenu").isEnabled());
    EXPECT_FALSE(state.Modified.HeroChanged || state.Modified.MapChanged);
    EXPECT_FALSE(state.BarrierFound[5] || state.SphinxFound);
}

TEST_F(NoFileReset, EmptiesTheHeroSelectorAndReleasesTheStatisticsButtons) {
    start();
    auto& heroes = control<QComboBox>("HeroNameBox");
    heroes.addItems({"Orrin", "Valeska"});
    heroes.setCurrentIndex(1);
    // Cleared here because its state without a file is checked, unlike the statistics buttons,
    // which are released.
    control<QCheckBox>("OnlyVisible").setChecked(false);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    // Only these two carry a picture, so the icon check covers them alone, while all four buttons
    // below are pressed and must be released.
    const char* humanButtons[] = {"StatisticsPageHeroHumanTeam", "StatisticsPageCastleHumanTeam"};
    for (const char* name : humanButtons) control<QToolButton>(name).setIcon(picture);
    const char* statisticsButtons[] = {"StatisticsPageHeroHumanTeam", "StatisticsPageCastleHumanTeam", "AllHeroes",
                                       "AllCastles"};
    for (const char* name : statisticsButtons) control<QToolButton>(name).setChecked(true);

    form->PrepareForm();
    EXPECT_EQ(heroes.count(), 0);
    // Qt reports -1 when nothing is selected, so the second hero chosen above must not linger as
    // an index.
    EXPECT_EQ(heroes.currentIndex(), -1);
    EXPECT_TRUE(control<QCheckBox>("OnlyVisible").isChecked());
    for (const char* name : humanButtons) EXPECT_TRUE(control<QToolButton>(name).icon().isNull()) << name;
    for (const char* name : statisticsButtons) EXPECT_FALSE(control<QToolButton>(name).isChecked()) << name;
}

}  // namespace
}  // namespace z2
