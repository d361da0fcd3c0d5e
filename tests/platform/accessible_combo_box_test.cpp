// A drop-down list as a screen reader reads it (platform/accessible_combo_box.h).
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace z2 {
namespace {

TEST(AccessibleComboBox, ReadsItsNameAndTheItemItShowsAsItsValue) {
    QComboBox box;
    box.addItems({"Basic", "Advanced", "Expert"});
    box.show();
    // Qt owns the returned interface and keeps it for the life of the box, so it is neither
    // deleted here nor fetched again after changes.
    QAccessibleInterface& reader = *QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(reader.role(), QAccessible::ComboBox);
    box.setCurrentIndex(1);
    EXPECT_EQ(reader.text(QAccessible::Name), "Advanced");  // nothing names it: the item it shows
    box.setAccessibleName("Skill 3: Level");
    EXPECT_EQ(reader.text(QAccessible::Name), "Skill 3: Level");
    EXPECT_EQ(reader.text(QAccessible::Value), "Advanced");
    // With no item chosen the value becomes empty, while a name that was set explicitly stays.
    box.setCurrentIndex(-1);
    EXPECT_EQ(reader.text(QAccessible::Name), "Skill 3: Level");
    EXPECT_EQ(reader.text(QAccessible::Value), "");
}

TEST(AccessibleComboBox, ItsOpenListIsItsPartAndItsActionOpensAndClosesIt) {
    QComboBox box;
    box.addItems({"North", "South"});
    box.show();
    QAccessibleInterface& reader = *QAccessible::queryAccessibleInterface(&box);
    ASSERT_EQ(reader.childCount(), 1);
    QAccessibleInterface* list = reader.child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->object(), box.view());
    // The links must agree in both directions, since a screen reader walks from box to list and
    // back.
    EXPECT_EQ(reader.indexOfChild(list), 0);
    EXPECT_EQ(list->parent(), &reader);
    EXPECT_TRUE(reader.state().expandable);
    EXPECT_FALSE(reader.state().expanded);

    QAccessibleActionInterface& actions = *reader.actionInterface();
    EXPECT_TRUE(actions.actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The test opens the list with the show-menu action and closes it with press, so both must act
    // on the same popup.
    actions.doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(box.view()->isVisible());
    EXPECT_TRUE(reader.state().expanded);
    actions.doAction(QAccessibleActionInterface::pressAction());
    // Lets pending events run, so that the list has finished closing before its visibility is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(box.view()->isVisible());
}

}  // namespace
}  // namespace z2
