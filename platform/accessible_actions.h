#pragma once

class QWidget;

namespace z2 {

// Lets screen readers read the controls that act on a click and act on them
// as their users do. Installed once on the application; calling it again
// does nothing.
// - A SpeedButton reads as a button, or as a check box while it can stay
//   down, named by its accessible name or else its caption, with its checked
//   and pressed state. Its Press and, while it can stay down, its Toggle do
//   what a click does (SpeedButton::activate).
// - An acting picture (acting_picture.h) keeps the name and description the
//   accessible names give it (a label without them is named by its text). A
//   clickable one reads as a button whose Press runs its click handler.
// - A popup menu of either is its ShowMenu action.
// An action runs from the event loop once the reader's call has returned:
// the reader waits for that call, so a prompt the action opens would hold it
// and go unread. Nothing runs once the control is gone or while it is disabled.
void installAccessibleActions();

// `picture` is read as an acting picture from now on: an interface made for
// it before it acted (naming a control makes one) is dropped, and the next
// look-up makes the new one.
void useAccessiblePicture(QWidget& picture);

}  // namespace z2
