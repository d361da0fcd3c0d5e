/*
 * Checks the two-way link between controls and a popup menu that several of them may share: which
 * menu a control has, and which control the menu was last opened on. The tests set the link with
 * setPopupMenu, open the menu through a synthetic context-menu event and read the link back from
 * either side.
 */
#include "platform/popup_menu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>

namespace z2 {
namespace {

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
    EXPECT_FALSE(openPopupMenu(*image, {}));
}

TEST(PopupMenu, ForgetsAFreedControlAndAFreedMenu) {
    QWidget window;
    auto image = std::make_unique<QLabel>(&window);
    auto menu = std::make_unique<QMenu>();
    setPopupMenu(*image, menu.get());
    rightClick(*image);
    menu->hide();

    // The right click above made the menu remember this label, so freeing the label must turn that
    // into null, not a dangling pointer. The lines below check the reverse, a control outliving
    // its menu.
    image.reset();
    EXPECT_EQ(popupComponent(*menu), nullptr);
    auto other = std::make_unique<QLabel>(&window);
    setPopupMenu(*other, menu.get());
    menu.reset();
    EXPECT_EQ(popupMenu(*other), nullptr);
}

}  // namespace
}  // namespace z2
