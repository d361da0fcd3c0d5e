/*
 * Sends real context menu and key events to widgets and checks which menu opens, where it opens
 * and which widget it names as its origin. setPopupMenu ties a menu to a widget, popupMenu reads
 * that tie, and popupComponent reads the reverse link, which is set only by an opening. One menu
 * can serve several widgets, so the reverse link changes with each opening. Both links have to go
 * null when the object they point to is destroyed.
 */
#include "platform/popup_menu.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace z2 {
namespace {

// sendEvent delivers synchronously, so the menu's state can be checked right after this returns.
// The global position is derived from the local one, as it would be for a real click inside the
// widget.
void rightClick(QWidget& widget) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), widget.mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(&widget, &event);
}

TEST(PopupMenu, OneMenuRemembersTheControlItWasOpenedOn) {
    QWidget window;
    auto* art1 = new QLabel(&window);
    auto* art2 = new QLabel(&window);
    QMenu menu;
    setPopupMenu(*art1, &menu);
    setPopupMenu(*art2, &menu);
    EXPECT_EQ(popupMenu(*art1), &menu);
    // Attaching alone records no origin; the link appears with the first opening.
    EXPECT_EQ(popupComponent(menu), nullptr);

    rightClick(*art2);
    EXPECT_EQ(popupComponent(menu), art2);
    menu.hide();
    rightClick(*art1);
    EXPECT_EQ(popupComponent(menu), art1);
    menu.hide();
}

TEST(PopupMenu, AControlThatLostItsMenuOpensNothing) {
    QWidget window;
    auto* image = new QLabel(&window);
    QMenu menu;
    setPopupMenu(*image, &menu);
    setPopupMenu(*image, nullptr);

    rightClick(*image);
    EXPECT_EQ(popupMenu(*image), nullptr);
    EXPECT_FALSE(menu.isVisible());
    // A direct request to open reports through its result that there was no menu to show.
    EXPECT_FALSE(openPopupMenu(*image, {}));
}

TEST(PopupMenu, ForgetsAFreedControlAndAFreedMenu) {
    QWidget window;
    auto image = std::make_unique<QLabel>(&window);
    auto menu = std::make_unique<QMenu>();
    setPopupMenu(*image, menu.get());
    rightClick(*image);
    menu->hide();

    // The menu was last opened on this label, so its record has to be cleared here or it would
    // dangle.
    image.reset();
    EXPECT_EQ(popupComponent(*menu), nullptr);
    auto other = std::make_unique<QLabel>(&window);
    setPopupMenu(*other, menu.get());
    menu.reset();
    EXPECT_EQ(popupMenu(*other), nullptr);
}

TEST(PopupMenu, TheMenuKeyAndShiftF10OpenItAtTheControl) {
    const struct {
        const char* way;
        std::function<void(QWidget&)> press;
    } ways[] = {
        // What the window system sends for the Menu key: at the middle of the control.
        {"context menu of the keyboard",
         [](QWidget& control) {
             const QPoint middle = control.rect().center();
             QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, control.mapToGlobal(middle));
             QCoreApplication::sendEvent(&control, &event);
         }},
        {"Menu key", [](QWidget& control) { QTest::keyClick(&control, Qt::Key_Menu); }},
        {"Shift+F10", [](QWidget& control) { QTest::keyClick(&control, Qt::Key_F10, Qt::ShiftModifier); }},
    };
    for (const auto& way : ways) {
        // A new window for each way keeps the result of one from carrying over to the next. The
        // explicit geometry gives each control a known place.
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        auto* portrait = new QLabel(&window);
        portrait->setGeometry(10, 10, 50, 46);
        auto* names = new QComboBox(&window);
        names->setGeometry(80, 10, 120, 22);
        // The casts give the braced list a single element type, which it needs because the two
        // pointers differ.
        for (QWidget* control : {static_cast<QWidget*>(portrait), static_cast<QWidget*>(names)}) {
            QMenu menu;
            setPopupMenu(*control, &menu);
            way.press(*control);
            EXPECT_TRUE(menu.isVisible()) << way.way;
            EXPECT_EQ(popupComponent(menu), control) << way.way;
            // QRect::center rounds down: for the 50 by 46 label it is (24, 22) in the label's own
            // coordinates, which is then mapped to the screen.
            EXPECT_EQ(menu.pos(), control->mapToGlobal(control->rect().center())) << way.way;
        }
    }
}

TEST(PopupMenu, OtherKeysOpenNothing) {
    QWidget window;
    auto* portrait = new QLabel(&window);
    QMenu menu;
    setPopupMenu(*portrait, &menu);
    QTest::keyClick(portrait, Qt::Key_F10);
    // Only the modifier differs from the combination that opens the menu, so a check for F10 alone
    // would fail here.
    QTest::keyClick(portrait, Qt::Key_F10, Qt::ControlModifier);
    QTest::keyClick(portrait, Qt::Key_Space);
    EXPECT_FALSE(menu.isVisible());
}

}  // namespace
}  // namespace z2
