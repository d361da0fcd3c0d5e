/*
 * Keeps groups of buttons that let one another up, and lets a press-and-hold button stay down with
 * nothing pressing it. No group is stored: group() looks the members up among the parent's direct
 * children at each use. activate() marks the button it holds in heldByActivation_, and the key and
 * mouse handlers ask letGo() first, so that a new press ends the hold.
 */
#include "platform/speed_button.h"

#include "platform/events.h"
#include "platform/focus_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <functional>
#include <utility>

namespace z2 {

namespace {

bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Enter presses a speed button as Space does.
void withEnterAsSpace(QKeyEvent& key, const std::function<void(QKeyEvent*)>& handle) {
    if (!isEnter(key)) {
        handle(&key);
        return;
    }
    // Type and repeat mark go along: Enter coming up clicks as Space coming up does, and a held
    // Enter does not press again and again.
    QKeyEvent space(key.type(), Qt::Key_Space, key.modifiers(), QStringLiteral(" "), key.isAutoRepeat());
    handle(&space);
    // Qt reads the original event to decide whether the key goes on to the parent.
    key.setAccepted(space.isAccepted());
}

}  // namespace

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) { setFocusPolicy(Qt::TabFocus); }

void SpeedButton::setGroupIndex(int groupIndex) {
    groupIndex_ = groupIndex;
    setCheckable(groupIndex != 0);
    if (groupIndex == 0) return;
    // A button joining a group takes the group's setting.
    for (SpeedButton* member : group())
        if (member != this) {
            allowAllUp_ = member->allowAllUp_;
            break;
        }
    // A button already down when it joins lets the others of its new group up.
    if (isChecked()) checkStateSet();
}

bool SpeedButton::allowAllUp() const { return allowAllUp_; }

void SpeedButton::setAllowAllUp(bool allowed) {
    for (SpeedButton* member : group()) member->allowAllUp_ = allowed;
}

QList<SpeedButton*> SpeedButton::group() {
    // Index 0 is no group: plain buttons that share it must not affect one another.
    if (groupIndex_ == 0 || !parentWidget()) return {this};
    QList<SpeedButton*> members;
    for (SpeedButton* sibling : parentWidget()->findChildren<SpeedButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (sibling->groupIndex_ == groupIndex_) members << sibling;
    return members;
}

void SpeedButton::nextCheckState() {
    if (!isChecked())
        setChecked(true);
    else if (allowAllUp_)
        setChecked(false);
}

void SpeedButton::checkStateSet() {
    // setChecked(false) below runs this handler on the other button too; being up by then, it
    // stops here.
    if (!isChecked()) return;
    for (SpeedButton* other : group())
        if (other != this) other->setChecked(false);
}

void SpeedButton::activate() {
    if (!isEnabled()) return;
    if (!pressAndHold_) {
        click();
        return;
    }
    // A button the mouse or a key holds down already is left to them.
    if (letGo() || isDown()) return;
    setDown(true);
    heldByActivation_ = true;
    emit pressed();
}

// The mark is cleared even when Qt has let the button up already: isDown() is then false, and no
// second released() goes out.
bool SpeedButton::letGo() {
    // Qt lets a button up by itself when it loses the focus or is disabled.
    const bool held = std::exchange(heldByActivation_, false) && isDown();
    if (held) {
        setDown(false);
        emit released();
    }
    return held;
}

void SpeedButton::keyPressEvent(QKeyEvent* event) {
    // The press that lets go is used up here, so its release finds the button up and makes no
    // click.
    if (isPressKey(*event) && !event->isAutoRepeat() && letGo()) return;
    withEnterAsSpace(*event, [this](QKeyEvent* key) { QToolButton::keyPressEvent(key); });
}

void SpeedButton::keyReleaseEvent(QKeyEvent* event) {
    withEnterAsSpace(*event, [this](QKeyEvent* key) { QToolButton::keyReleaseEvent(key); });
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && letGo()) return;
    QToolButton::mousePressEvent(event);
}

void SpeedButton::setIconOnShow(std::function<QPixmap()> draw) {
    if (isVisible())
        setIcon(draw());
    else
        iconOnShow_ = std::move(draw);
}

void SpeedButton::showEvent(QShowEvent* event) {
    if (iconOnShow_ && icon().isNull()) setIcon(iconOnShow_());
    // Dropped even when an icon set earlier won, so the function runs once at most.
    iconOnShow_ = nullptr;
    QToolButton::showEvent(event);
}

// The style's own look of a focused flat button is faint.
void SpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton look;
    initStyleOption(&look);
    look.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_ToolButton, look);
    if (hasFocus()) drawFocusFrame(painter, *this);
}

}  // namespace z2
