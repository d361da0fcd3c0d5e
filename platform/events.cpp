/*
 * Turns widget events into calls of program handlers, and changes tabs and check marks on the
 * program's behalf. The event functions mostly create a filter object that is a child of the
 * widget it watches, so it is freed with that widget; a second call adds another filter and does
 * not replace the first. Handlers run through guarded(), so their exceptions do not reach Qt's
 * event dispatch. The tab functions block the page control's signals while they work, whereas
 * unchecking a button still emits toggled.
 */
#include "platform/events.h"

#include "platform/acting_picture.h"
#include "platform/picture_combo_box.h"
#include "platform/speed_button.h"
#include "savegame/errors.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace z2 {

namespace {

// Returns the page control itself so that the check can stand inside the signal blocker's
// initialiser: a foreign page throws before any signal is blocked or any tab changes.
QTabWidget& checkedOwner(QTabWidget& pages, QWidget& page) {
    if (pages.indexOf(&page) < 0) throw EditorError("The page is not a tab of this page control");
    return pages;
}

// Runs a guarded handler for the events of one widget that `matches` picks;
// a consumed event goes no further.
class EventHandler : public QObject {
public:
    // PassOn lets the widget handle the event as usual once the handler has run; Consume hides it
    // from the widget and from filters installed earlier.
    enum class Then { PassOn, Consume };

    EventHandler(QWidget& watched, std::function<bool(QEvent&)> matches, std::function<void()> handler,
                 Then then = Then::PassOn)
        : QObject(&watched), matches_(std::move(matches)), handler_(std::move(handler)), then_(then) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!matches_(*event)) return false;
        // An empty handler makes a pure filter, as ignoreTypedCharacters uses it. The result below
        // does not depend on how the handler ended: a Consume filter swallows the event even when
        // the handler threw.
        if (handler_) guarded(handler_);
        return then_ == Then::Consume;
    }

private:
    std::function<bool(QEvent&)> matches_;
    std::function<void()> handler_;
    Then then_;
};

// Arrow and page keys carry no text, and Enter or Ctrl with a letter gives a control character,
// which is not printable, so all of these pass; "a" or "7" counts as typed.
bool isTypedCharacter(QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const QString typed = static_cast<QKeyEvent&>(event).text();
    // A blank opens the list, as it does in every list of the desktop.
    return !typed.isEmpty() && typed.front().isPrint() && typed != " ";
}

// Counts the wheel's turning in steps of 120 eighths of a degree, the size of
// one notch, keeping what is left over for the next event.
class WheelSteps : public QObject {
public:
    // Wheel events arrive at the viewport and not at the box itself, so the filter sits there.
    WheelSteps(ScrollBox& box, std::function<void(bool)> handler) : QObject(&box), handler_(std::move(handler)) {
        box.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        // The sum is signed: three events of 50 make 150, which is one step up with 30 kept, and a
        // single -300 makes two steps down with -60 kept. Turning back first uses up what was
        // kept. At most one of the two loops runs for an event.
        turned_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        for (; turned_ >= Notch; turned_ -= Notch) guarded([this] { handler_(false); });
        for (; turned_ <= -Notch; turned_ += Notch) guarded([this] { handler_(true); });
        // Consumed even when no full step has gathered yet, or the box would also scroll by
        // itself.
        return true;
    }

private:
    static constexpr int Notch = 120;
    std::function<void(bool)> handler_;
    int turned_ = 0;
};

}  // namespace

void onHold(SpeedButton& button, const QObject* context, std::function<void()> press, std::function<void()> release) {
    button.setPressAndHold(true);
    connectGuarded(&button, &QAbstractButton::pressed, context, std::move(press));
    connectGuarded(&button, &QAbstractButton::released, context, std::move(release));
}

// Key_Return is the main Enter key and Key_Enter the one on the number pad.
bool isPressKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

void onPictureClick(QWidget& picture, std::function<void()> handler) {
    setPictureAction(picture, PictureAction::Click, true);
    new EventHandler(
        picture,
        [&picture](QEvent& event) {
            // The activation event counts as a click at once, with no position to test. A mouse
            // release goes to the widget that was pressed even when the pointer has left it, so
            // the rect test drops a press that was dragged off the picture.
            if (event.type() == pictureActivation()) return true;
            if (event.type() != QEvent::MouseButtonRelease) return false;
            const auto& mouse = static_cast<QMouseEvent&>(event);
            return mouse.button() == Qt::LeftButton && picture.rect().contains(mouse.position().toPoint());
        },
        std::move(handler));
}

void onMouseMove(QWidget& control, std::function<void()> handler) {
    // Mouse events go to the innermost widget, so each part gets a filter with its own copy of the
    // handler. Parts added later are not watched: call this once the control is complete.
    QList<QWidget*> parts = control.findChildren<QWidget*>();
    parts << &control;
    for (QWidget* part : parts) {
        // Without tracking, Qt reports moves only while a mouse button is held down.
        part->setMouseTracking(true);
        new EventHandler(*part, [](QEvent& event) { return event.type() == QEvent::MouseMove; }, handler);
    }
}

void onKeyPress(QWidget& control, Qt::Key key, std::function<void()> handler) {
    new EventHandler(
        control,
        [key](QEvent& event) {
            // Modifiers are not compared, so the key with Shift or Ctrl matches too, as do the
            // repeats of a key held down.
            return event.type() == QEvent::KeyPress && static_cast<QKeyEvent&>(event).key() == key;
        },
        std::move(handler), EventHandler::Then::Consume);
}

void onFocusLost(QWidget& control, std::function<void()> handler) {
    new EventHandler(
        control,
        [](QEvent& event) {
            if (event.type() != QEvent::FocusOut) return false;
            const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
            return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        },
        std::move(handler));
}

void ignoreTypedCharacters(QComboBox& list) {
    // A closed list receives the keys itself, an open one through its view, so each needs its own
    // filter.
    new EventHandler(list, isTypedCharacter, nullptr, EventHandler::Then::Consume);
    const auto inOpenList = [](QAbstractItemView* view) {
        new EventHandler(*view, isTypedCharacter, nullptr, EventHandler::Then::Consume);
    };
    // A picture list that has no open list yet gets the filter when it makes one.
    if (auto* pictures = qobject_cast<PictureComboBox*>(&list); pictures && !pictures->hasList())
        QObject::connect(pictures, &PictureComboBox::listMade, pictures, inOpenList);
    else
        inOpenList(list.view());
}

void onWheelStep(ScrollBox& box, std::function<void(bool down)> handler) { new WheelSteps(box, std::move(handler)); }

void showTab(QTabWidget& pages, QWidget& page) {
    // Only the page control's own signals are blocked. Its inner tab bar and page stack still
    // signal each other, so the visible page does change.
    const QSignalBlocker quiet(checkedOwner(pages, page));
    pages.setCurrentWidget(&page);
}

void setTabShown(QTabWidget& pages, QWidget& page, bool shown) {
    const QSignalBlocker quiet(checkedOwner(pages, page));
    pages.setTabVisible(pages.indexOf(&page), shown);
}

// Qt refuses to uncheck the checked button of an exclusive group, and a button group and
// autoExclusive each impose that on their own. Both are lifted, the check is removed, and both are
// put back as they were. Handlers of toggled run inside setChecked, while the exclusivity is still
// off.
void uncheck(QAbstractButton& button) {
    if (!button.isChecked()) return;
    QButtonGroup* group = button.group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button.autoExclusive();
    if (groupExclusive) group->setExclusive(false);
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
}

void uncheckRadioGroup(QRadioButton& member) {
    QList<QAbstractButton*> members;
    // A button group takes precedence over the parent's auto-exclusive buttons, as it does in Qt.
    if (QButtonGroup* group = member.group())
        members = group->buttons();
    else if (member.autoExclusive() && member.parentWidget())
        for (QRadioButton* sibling : member.parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling->autoExclusive()) members << sibling;
    // A button with neither kind of group stands alone, and only it is unchecked.
    if (members.isEmpty()) members << &member;
    for (QAbstractButton* button : members) uncheck(*button);
}

}  // namespace z2
