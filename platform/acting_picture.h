#pragma once

#include <QEvent>

class QObject;
class QWidget;

namespace z2 {

// A picture (an image control or a label) that acts: on a click
// (onPictureClick, events.h) or through a popup menu (setPopupMenu,
// popup_menu.h). Tab reaches such a picture, a click does not move the focus
// to it; it shows the focus with a frame; Space or Enter on a clickable one
// does what its click does; screen readers read it with its actions
// (accessible_actions.h). A picture that no longer acts takes no focus.
enum class PictureAction : unsigned { Click = 1, Menu = 2 };

void setPictureAction(QWidget& picture, PictureAction action, bool acts);
bool hasPictureAction(const QObject& picture, PictureAction action);
bool isActingPicture(const QObject& picture);

// Runs a clickable picture's click handler, as a click does: for Space, Enter
// and a screen reader's Press. The handler gets the event pictureActivation().
void activatePicture(QWidget& picture);
QEvent::Type pictureActivation();

}  // namespace z2
