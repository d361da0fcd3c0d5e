/*
 * Tests the rules for when a control's handler runs. A list or a tab runs it only for the user's
 * own choice, while a check box or a radio button also runs it when the program sets the state.
 * The user is played by emitting the signal, sending the event or changing the tab bar itself, and
 * the program by calling the ordinary setters. The other tests cover typed letters in a list,
 * unchecking exclusive buttons and the steps of the mouse wheel.
 */
#include "platform/events.h"
#include "platform/picture_combo_box.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace z2 {
namespace {

TEST(EventRules, AListRunsItsHandlerOnlyForTheUsersChoice) {
    QComboBox list;
    list.addItems({"North", "East", "South"});
    std::vector<int> chosen;
    onUserChoice(list, &list, [&](int item) { chosen.push_back(item); });

    // Changes the current item but does not emit activated, so the handler stays quiet.
    list.setCurrentIndex(2);
    EXPECT_TRUE(chosen.empty());
    emit list.activated(1);  // what a user's choice emits
    EXPECT_EQ(chosen, std::vector<int>{1});
}

// A picture list makes its open list only when first shown: the letters are
// ignored there too, for a list whose items have text.
TEST(EventRules, TypedLettersChooseNothingInAPictureListOpenOrClosed) {
    PictureComboBox list;
    list.addItems({"alpha", "beta", "gamma"});
    ignoreTypedCharacters(list);
    list.show();
    const auto typeG = [](QWidget& target) {
        // A combo box normally jumps to the item that starts with the typed letter, so without the
        // rule this g would move the list from 0 to gamma at 2.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, QStringLiteral("g"));
        QCoreApplication::sendEvent(&target, &press);
    };
    typeG(list);
    EXPECT_EQ(list.currentIndex(), 0);
    list.showPopup();
    typeG(*list.view());
    EXPECT_EQ(list.view()->currentIndex().row(), 0);
    list.hidePopup();
}

TEST(EventRules, ACheckBoxRunsItsHandlerAlsoWhenTheProgramSetsIt) {
    QCheckBox box;
    std::vector<bool> states;
    onCheckedChange(box, &box, [&](bool checked) { states.push_back(checked); });

    box.setChecked(true);
    // No change, so no second call. The click then unchecks the box, which gives true, false.
    box.setChecked(true);
    box.click();
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST(EventRules, ARadioButtonRunsItsHandlerForTheOneThatBecameChecked) {
    QWidget parent;
    auto* tent = new QRadioButton(&parent);
    auto* castle = new QRadioButton(&parent);
    std::vector<const char*> ran;
    onRadioChecked(*tent, tent, [&] { ran.push_back("tent"); });
    onRadioChecked(*castle, castle, [&] { ran.push_back("castle"); });

    tent->setChecked(true);
    // This unchecks tent, so tent's state changes too, but its handler must not run again: two
    // entries, not three.
    castle->setChecked(true);
    EXPECT_EQ(ran, (std::vector<const char*>{"tent", "castle"}));
}

TEST(EventRules, UncheckingARadioGroupLeavesNoneChecked) {
    QWidget parent;
    std::vector<QRadioButton*> levels;
    for (int i = 0; i < 3; ++i) levels.push_back(new QRadioButton(&parent));
    levels[1]->setChecked(true);
    levels[1]->setChecked(false);
    ASSERT_TRUE(levels[1]->isChecked());  // Qt alone keeps it

    // The first button stands for the whole group: the one that is checked is levels[1].
    uncheckRadioGroup(*levels[0]);
    for (QRadioButton* level : levels) EXPECT_FALSE(level->isChecked());
    // Buttons that exclude each other cannot all be unchecked, so the rule has to be back in force
    // once the group is cleared.
    EXPECT_TRUE(levels[0]->autoExclusive());
    levels[2]->setChecked(true);
    levels[0]->setChecked(true);
    EXPECT_FALSE(levels[2]->isChecked());  // still exclusive afterwards
}

TEST(EventRules, UncheckingAButtonOfAnExclusiveButtonGroup) {
    QWidget parent;
    QButtonGroup group;
    auto* first = new QRadioButton(&parent);
    auto* second = new QRadioButton(&parent);
    group.addButton(first);
    group.addButton(second);
    second->setChecked(true);

    // Here the button group and not the shared parent keeps one button checked, so it is the
    // group's own setting that must be intact afterwards.
    uncheck(*second);
    EXPECT_EQ(group.checkedButton(), nullptr);
    EXPECT_TRUE(group.exclusive());
}

TEST(EventRules, AProgramTabSwitchRunsNoTabHandler) {
    QTabWidget pages;
    QWidget info, hero, castle;
    pages.addTab(&info, "Info");
    pages.addTab(&hero, "Hero");
    pages.addTab(&castle, "Castle");
    int ran = 0;
    onTabChange(pages, &pages, [&] { ++ran; });

    showTab(pages, castle);
    EXPECT_EQ(pages.currentWidget(), &castle);
    // Hiding the current tab makes the tab widget move to another one, which is still the
    // program's doing and runs nothing.
    setTabShown(pages, castle, false);
    EXPECT_NE(pages.currentWidget(), &castle);
    EXPECT_EQ(ran, 0);

    pages.tabBar()->setCurrentIndex(0);  // as a click on the tab does
    EXPECT_EQ(ran, 1);
    // removeTab does not delete the page, which is a local here. Going from the last tab down
    // keeps the remaining indices valid.
    for (int i = pages.count() - 1; i >= 0; --i) pages.removeTab(i);
}

TEST(EventRules, AScrollBoxGetsAWheelStepPerNotchAndDoesNotScrollOnItsOwn) {
    ScrollBox box;
    box.resize(100, 100);
    // Ten times as high as the box, so the box could scroll, and the 0 checked at the end means
    // something.
    box.widget()->resize(80, 1000);
    std::vector<bool> steps;
    onWheelStep(box, [&](bool down) { steps.push_back(down); });
    // An angle of 120 is one notch, and a negative one turns the wheel down. The event goes to the
    // viewport, where a scroll area receives its wheel events.
    const auto turn = [&](int angle) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, {0, angle}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box.viewport(), &wheel);
    };

    turn(-120);
    turn(-60);
    EXPECT_EQ(steps, std::vector<bool>{true}) << "half a notch waits for the other half";
    turn(-60);
    // By now -120 gave one step and the two halves of -60 another, both down. These 240 are two
    // notches up, so the handler runs twice for one event.
    turn(240);
    EXPECT_EQ(steps, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace z2
