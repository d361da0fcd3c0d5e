/*
 * Checks how speed buttons with the same group index and parent exclude one another, and when a
 * group may have no button down. The fixture builds a group of three beside a button of group 2,
 * and the tests press them by click or by setChecked and compare which ones are down.
 */
#include "platform/speed_button.h"

#include <gtest/gtest.h>

#include <array>

namespace z2 {
namespace {

// Three buttons of group 1 and one of another group, on one parent.
class SpeedButtons : public ::testing::Test {
protected:
    SpeedButtons() {
        for (SpeedButton*& button : group_) {
            button = new SpeedButton(&parent_);
            button->setGroupIndex(1);
        }
        other_ = new SpeedButton(&parent_);
        other_->setGroupIndex(2);
        other_->setChecked(true);
    }

    std::array<bool, 3> down() const {
        return {group_[0]->isChecked(), group_[1]->isChecked(), group_[2]->isChecked()};
    }

    // The parent owns the buttons made with new and deletes them, so the pointers below are plain
    // references.
    QWidget parent_;
    std::array<SpeedButton*, 3> group_{};
    SpeedButton* other_ = nullptr;
};

TEST_F(SpeedButtons, AtMostOneOfAGroupIsDown) {
    group_[0]->click();
    group_[2]->click();
    EXPECT_EQ(down(), (std::array{false, false, true}));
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

TEST_F(SpeedButtons, TheProgramCanReleaseTheLastDownButtonWithoutAClick) {
    int clicks = 0;
    QObject::connect(group_[0], &SpeedButton::clicked, [&] { ++clicks; });
    group_[0]->setChecked(true);
    // Releasing by program works although all-up was not allowed here; that setting limits the
    // user's clicks.
    group_[0]->setChecked(false);
    EXPECT_EQ(down(), (std::array{false, false, false}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(SpeedButtons, AButtonOutsideAnyGroupNeverStaysDown) {
    // It has no group index set. Being a local, it is destroyed before the fixture's parent, so it
    // isn't deleted twice.
    SpeedButton plain(&parent_);
    plain.click();
    plain.setChecked(true);
    EXPECT_FALSE(plain.isChecked());
}

TEST_F(SpeedButtons, AButtonJoiningAGroupTakesItsSetting) {
    group_[0]->setAllowAllUp(true);
    // The setting was made before this button existed, so it must be taken over from the group
    // when setGroupIndex joins it.
    auto* joined = new SpeedButton(&parent_);
    joined->setGroupIndex(1);
    EXPECT_TRUE(joined->allowAllUp());
}

}  // namespace
}  // namespace z2
