#pragma once

#include "platform/error_guard.h"
#include "platform/scroll_box.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include <concepts>
#include <functional>

class QKeyEvent;

namespace z2 {

class SpeedButton;

// When the change handlers of the pages run, decided once for every control
// kind. Each connects through the error guard.

// A list's change handler runs only when the user chooses an item; selecting
// an item from the program runs nothing. The handler gets the item index.
template <class Handler>
QMetaObject::Connection onUserChoice(QComboBox& list, const QObject* context, Handler handler) {
    return connectGuarded(&list, &QComboBox::activated, context, std::move(handler));
}

// A check box's click handler runs whenever its checked state changes, also
// when the program sets it. The handler gets the new state.
template <class Handler>
QMetaObject::Connection onCheckedChange(QAbstractButton& box, const QObject* context, Handler handler) {
    return connectGuarded(&box, &QAbstractButton::toggled, context, std::move(handler));
}

// A radio button's click handler runs when the button becomes checked, by the
// user or the program; the button that loses the check runs nothing.
template <class Handler>
QMetaObject::Connection onRadioChecked(QRadioButton& button, const QObject* context, Handler handler) {
    return connectGuarded(&button, &QAbstractButton::toggled, context,
                          [handler = std::move(handler)](bool checked) {
                              if (checked) handler();
                          });
}

// Buttons and speed buttons: runs for every click of the user, by the mouse,
// by Space or Enter, or by a screen reader's Press or Toggle (see
// SpeedButton), never for a state the program sets. A check box's handler
// follows its state instead (onCheckedChange): a screen reader's Toggle sets
// it without a click.
template <class Button, class Handler>
    requires(!std::derived_from<Button, QCheckBox>)
QMetaObject::Connection onClick(Button& button, const QObject* context, Handler handler) {
    return connectGuarded(&button, &QAbstractButton::clicked, context, std::move(handler));
}

// A button that acts while it is held down: `press` runs when the mouse, Space
// or Enter puts it down, `release` when it comes up. A screen reader's Press
// holds it down until its next Press (SpeedButton::activate).
void onHold(SpeedButton& button, const QObject* context, std::function<void()> press, std::function<void()> release);

// The keys that press the focused button or picture.
bool isPressKey(const QKeyEvent& key);

// A page control's change handler runs after the user has changed the tab.
// The program changes tabs with showTab() and setTabShown(), which run nothing.
template <class Handler>
QMetaObject::Connection onTabChange(QTabWidget& pages, const QObject* context, Handler handler) {
    return connectGuarded(&pages, &QTabWidget::currentChanged, context, std::move(handler));
}

// A picture's click handler runs when the user releases the left mouse button
// over it, presses Space or Enter while it has the focus, or a screen reader
// presses it; Tab reaches it for that (acting_picture.h).
void onPictureClick(QWidget& picture, std::function<void()> handler);

// Runs on every move of the mouse over the control or any part of it.
void onMouseMove(QWidget& control, std::function<void()> handler);

// Runs when `key` is pressed while the control has the focus; the key goes
// no further.
void onKeyPress(QWidget& control, Qt::Key key, std::function<void()> handler);

// Runs when the focus leaves the control for another control of the program.
// Another window taking the focus, or a menu opening, leaves it where it is.
void onFocusLost(QWidget& control, std::function<void()> handler);

// Typed characters do nothing in the list, closed or open, so that typing a
// letter cannot choose an item; the arrow, page and editing keys still work.
void ignoreTypedCharacters(QComboBox& list);

// A scroll box's wheel handler runs once per wheel step (a notch, or as much
// turning of a finer wheel), `down` when the wheel turns toward the user; a
// control in the box that leaves the wheel unused passes it on to the box.
// The box does not scroll on its own as well: its handler moves it.
void onWheelStep(ScrollBox& box, std::function<void(bool down)> handler);

void showTab(QTabWidget& pages, QWidget& page);
// Hides or shows a tab; hiding the current tab moves to another without a handler.
void setTabShown(QTabWidget& pages, QWidget& page, bool shown);

// Unchecks a check box or radio button, also the checked radio button of an
// exclusive group, which Qt alone would keep checked.
void uncheck(QAbstractButton& button);

// Unchecks every radio button of the group the button belongs to (its button
// group, or the auto-exclusive buttons of its parent), leaving none checked.
void uncheckRadioGroup(QRadioButton& member);

}  // namespace z2
