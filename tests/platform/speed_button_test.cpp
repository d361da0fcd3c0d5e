/*
 * Drives SpeedButton by program calls, mouse, keys and accessibility actions, and checks that they
 * all obey the same group rules. Buttons with the same nonzero group index on one parent exclude
 * each other, and whether all of them may be up is a setting shared by the group. Button state is
 * read with isChecked for a latched button and isDown for one held at the moment. Later tests
 * cover focus, press-and-hold through onHold, and what a screen reader is told.
 */
#include "platform/speed_button.h"

#include "platform/events.h"
#include "platform/popup_menu.h"
#include "tests/accessible_action.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace z2 {
namespace {

// Three buttons of group 1 and one of another group, on one parent.
class SpeedButtons : public ::testing::Test {
protected:
    // The buttons are children of parent_, which deletes them, so the raw pointers need no
    // cleanup. The button of group 2 starts down so that a test can show that changes in group 1
    // leave it alone.
    SpeedButtons() {
        for (SpeedButton*& button : group_) {
            button = new SpeedButton(&parent_);
            button->setGroupIndex(1);
        }
        other_ = new SpeedButton(&parent_);
        other_->setGroupIndex(2);
        other_->setChecked(true);
    }

    // The whole group as one value, so a single comparison checks both which button is down and
    // that the others are up.
    std::array<bool, 3> down() const {
        return {group_[0]->isChecked(), group_[1]->isChecked(), group_[2]->isChecked()};
    }

    QWidget parent_;
    std::array<SpeedButton*, 3> group_{};
    SpeedButton* other_ = nullptr;
};

TEST_F(SpeedButtons, AtMostOneOfAGroupIsDown) {
    group_[0]->click();
    group_[2]->click();
    EXPECT_EQ(down(), (std::array{false, false, true}));
    // Exclusion also holds for a change made by the program, not only for clicks.
    group_[1]->setChecked(true);
    EXPECT_EQ(down(), (std::array{false, true, false}));
    EXPECT_TRUE(other_->isChecked());
}

TEST_F(SpeedButtons, TheUserCannotReleaseTheGroupToAllUpUnlessAllowed) {
    int clicks = 0;
    QObject::connect(group_[1], &SpeedButton::clicked, [&] { ++clicks; });
    group_[1]->click();
    group_[1]->click();
    EXPECT_EQ(down(), (std::array{false, true, false}));
    EXPECT_EQ(clicks, 2);  // the second press runs the handler again

    group_[0]->setAllowAllUp(true);  // holds for the whole group
    EXPECT_TRUE(group_[2]->allowAllUp());
    group_[1]->click();
    EXPECT_EQ(down(), (std::array{false, false, false}));
}

// The limit on releasing the last button binds the user only. setChecked emits no clicked signal,
// so handlers stay silent in both directions.
TEST_F(SpeedButtons, TheProgramCanReleaseTheLastDownButtonWithoutAClick) {
    int clicks = 0;
    QObject::connect(group_[0], &SpeedButton::clicked, [&] { ++clicks; });
    group_[0]->setChecked(true);
    group_[0]->setChecked(false);
    EXPECT_EQ(down(), (std::array{false, false, false}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(SpeedButtons, AButtonOutsideAnyGroupNeverStaysDown) {
    // This local button is destroyed before the fixture's parent and takes itself off the parent's
    // child list, so it is not deleted twice.
    SpeedButton plain(&parent_);
    plain.click();
    // Group index 0 is the state of a new button; in it even a direct request to latch is ignored.
    plain.setChecked(true);
    EXPECT_FALSE(plain.isChecked());
}

// The setting is made before the new button exists, so the button can only have got it by joining
// the group.
TEST_F(SpeedButtons, AButtonJoiningAGroupTakesItsSetting) {
    group_[0]->setAllowAllUp(true);
    auto* joined = new SpeedButton(&parent_);
    joined->setGroupIndex(1);
    EXPECT_TRUE(joined->allowAllUp());
}

// Every way a user presses a speed button.
enum class Press { Mouse, Space, Enter, ReaderPress, ReaderToggle };

// Each case is one complete press and release, or one accessibility action, so a caller may expect
// exactly one click from each call on an enabled button.
void press(SpeedButton& button, Press way) {
    switch (way) {
    case Press::Mouse: QTest::mouseClick(&button, Qt::LeftButton); return;
    case Press::Space: QTest::keyClick(&button, Qt::Key_Space); return;
    case Press::Enter: QTest::keyClick(&button, Qt::Key_Return); return;
    case Press::ReaderPress: doAccessibleAction(button, QAccessibleActionInterface::pressAction()); return;
    case Press::ReaderToggle: doAccessibleAction(button, QAccessibleActionInterface::toggleAction()); return;
    }
}

class SpeedButtonPress : public SpeedButtons, public ::testing::WithParamInterface<Press> {};

// The second press on the button that is already down must still emit clicked while leaving it
// down. Toggling is the risky case, since a plain toggle would release it.
TEST_P(SpeedButtonPress, RunsWhatAClickRunsUnderTheGroupsRules) {
    int clicks = 0;
    QObject::connect(group_[1], &SpeedButton::clicked, [&] { ++clicks; });
    press(*group_[1], GetParam());
    EXPECT_EQ(down(), (std::array{false, true, false}));
    EXPECT_EQ(clicks, 1);
    press(*group_[1], GetParam());
    EXPECT_EQ(down(), (std::array{false, true, false})) << "the group may not be all up";
    EXPECT_EQ(clicks, 2);

    // A disabled button must ignore every way of pressing, including the accessibility actions,
    // which do not pass through mouse or key events.
    group_[0]->setEnabled(false);
    press(*group_[0], GetParam());
    EXPECT_EQ(down(), (std::array{false, true, false}));
    EXPECT_EQ(clicks, 2);
}

TEST_P(SpeedButtonPress, APlainButtonIsClickedAndStaysUp) {
    SpeedButton plain(&parent_);
    int clicks = 0;
    QObject::connect(&plain, &SpeedButton::clicked, [&] { ++clicks; });
    press(plain, GetParam());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(plain.isDown());
    EXPECT_FALSE(plain.isChecked());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SpeedButtonPress,
                         ::testing::Values(Press::Mouse, Press::Space, Press::Enter, Press::ReaderPress,
                                           Press::ReaderToggle));

TEST(SpeedButtonFocus, TabReachesItAClickLeavesTheFocusWhereItWasAndTheFocusShowsAsAFrame) {
    QWidget window;
    auto* name = new QLineEdit(&window);
    auto* ok = new SpeedButton(&window);
    ok->setAutoRaise(true);  // a flat button, whose own look of the focus is faint
    ok->setGeometry(100, 0, 22, 22);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    name->setFocus();
    // The click must leave the focus in the line edit; the Tab that follows starts from there and
    // has to reach the button.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(name->hasFocus());
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_TRUE(ok->hasFocus());
    const QImage focused = ok->grab().toImage();
    // On the 22 by 22 button these are the top left corner, the second pixel in from the left
    // edge, and the bottom right corner. The frame must therefore be at least two pixels wide on
    // the left.
    for (const QPoint edge : {QPoint(0, 0), QPoint(1, 11), QPoint(21, 21)})
        EXPECT_EQ(focused.pixelColor(edge), ok->palette().color(QPalette::Highlight)) << edge.x() << "," << edge.y();
}

// The steps of one way to hold a press-and-hold button down, and of one way
// to let it up again.
enum class Step { MouseDown, MouseUp, SpaceDown, SpaceUp, EnterDown, EnterUp, ReaderPress, Disable };

// Press and release are separate steps here, unlike in press(), so that a test can look at the
// button while it is held.
void take(SpeedButton& button, Step step) {
    switch (step) {
    case Step::MouseDown: QTest::mousePress(&button, Qt::LeftButton); return;
    case Step::MouseUp: QTest::mouseRelease(&button, Qt::LeftButton); return;
    case Step::SpaceDown: QTest::keyPress(&button, Qt::Key_Space); return;
    case Step::SpaceUp: QTest::keyRelease(&button, Qt::Key_Space); return;
    case Step::EnterDown: QTest::keyPress(&button, Qt::Key_Enter); return;
    case Step::EnterUp: QTest::keyRelease(&button, Qt::Key_Enter); return;
    case Step::ReaderPress: doAccessibleAction(button, QAccessibleActionInterface::pressAction()); return;
    case Step::Disable: button.setEnabled(false); return;
    }
}

// Each row holds the button with its first list and lets it go with its second. A reader's press
// has no release of its own, so the button stays down until another press or until it is disabled.
TEST(PressAndHold, ActsWhileHeldAndAReadersPressHoldsItUntilTheNextPress) {
    const struct {
        std::vector<Step> hold, letGo;
    } ways[] = {
        {{Step::MouseDown}, {Step::MouseUp}},
        {{Step::SpaceDown}, {Step::SpaceUp}},
        {{Step::EnterDown}, {Step::EnterUp}},
        {{Step::ReaderPress}, {Step::ReaderPress}},
        {{Step::ReaderPress}, {Step::MouseDown, Step::MouseUp}},
        {{Step::ReaderPress}, {Step::SpaceDown, Step::SpaceUp}},
        {{Step::ReaderPress}, {Step::Disable}},
    };
    for (std::size_t w = 0; w < std::size(ways); ++w) {
        QWidget parent;
        SpeedButton button(&parent);
        std::vector<const char*> ran;
        onHold(button, &button, [&] { ran.push_back("press"); }, [&] { ran.push_back("release"); });
        for (Step step : ways[w].hold) take(button, step);
        EXPECT_EQ(ran, std::vector<const char*>{"press"}) << w;
        EXPECT_TRUE(button.isDown()) << w;
        // In the rows that begin with a reader's press and end with mouse or Space, the new press
        // has to end the hold without starting another. Otherwise a second press would be recorded
        // after the release.
        for (Step step : ways[w].letGo) take(button, step);
        EXPECT_EQ(ran, (std::vector<const char*>{"press", "release"})) << w;
        EXPECT_FALSE(button.isDown()) << w;
    }
}

TEST(AccessibleSpeedButton, ReadsAsTheButtonItIs) {
    QWidget parent;
    SpeedButton language(&parent);
    language.setText("EN");
    language.setGroupIndex(7);
    language.setChecked(true);
    // Qt caches and owns this interface, so it is not deleted here.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&language);
    // A button in a group can stay down, so it is announced as a check box with a state; the
    // ungrouped one below is a plain button.
    EXPECT_EQ(node->role(), QAccessible::CheckBox);
    EXPECT_EQ(node->text(QAccessible::Name), "EN");
    EXPECT_TRUE(node->state().checkable);
    EXPECT_TRUE(node->state().checked);
    // Only the first two actions and their order are compared, so further actions may follow them.
    EXPECT_EQ(accessibleActions(language).mid(0, 2), (QStringList{QAccessibleActionInterface::toggleAction(),
                                                                  QAccessibleActionInterface::pressAction()}));
    // An explicit accessible name wins over the caption, and the interface fetched earlier reports
    // it at once.
    language.setAccessibleName("English");
    EXPECT_EQ(node->text(QAccessible::Name), "English");

    SpeedButton grail(&parent);
    QMenu menu;
    setPopupMenu(grail, &menu);
    node = QAccessible::queryAccessibleInterface(&grail);
    EXPECT_EQ(node->role(), QAccessible::Button);
    EXPECT_FALSE(node->state().checkable);
    EXPECT_TRUE(node->state().hasPopup);
    EXPECT_EQ(accessibleActions(grail).mid(0, 2), (QStringList{QAccessibleActionInterface::pressAction(),
                                                               QAccessibleActionInterface::showMenuAction()}));
    // Opening through accessibility has to record the origin too, since menu handlers can ask
    // popupComponent for it.
    doAccessibleAction(grail, QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(popupComponent(menu), &grail);
    menu.hide();

    grail.setEnabled(false);
    EXPECT_FALSE(accessibleActions(grail).contains(QAccessibleActionInterface::pressAction()));
}

}  // namespace
}  // namespace z2
