#pragma once

#include <QPoint>

class QMenu;
class QWidget;

namespace z2 {

// Popup menus per control: a right click on the control opens its menu, and
// so do the Menu key and Shift+F10 while it has the focus; a picture with a
// menu is reached by Tab for that (acting_picture.h). The menu remembers the
// control it was opened on, so one menu can serve a family of controls. A
// control without a menu leaves the click and the keys to its parent.
void setPopupMenu(QWidget& control, QMenu* menu);
QMenu* popupMenu(const QWidget& control);

// Opens the control's menu at a screen position, as a right click does, or
// at the middle of the control, as the keys do. Returns false when the
// control has no menu.
bool openPopupMenu(QWidget& control, QPoint globalPosition);
bool openPopupMenu(QWidget& control);

// The control the menu was last opened on; nullptr before that or once the
// control is gone.
QWidget* popupComponent(const QMenu& menu);

}  // namespace z2
