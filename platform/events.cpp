#include "platform/events.h"

#include "savegame/errors.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QSignalBlocker>

namespace z2 {

namespace {

QTabWidget& checkedOwner(QTabWidget& pages, QWidget& page) {
    if (pages.indexOf(&page) < 0) throw EditorError("The page is not a tab of this page control");
    return pages;
}

// Runs a guarded handler for the events of one widget that `matches` picks.
class EventHandler : public QObject {
public:
    EventHandler(QWidget& watched, std::function<bool(QEvent&)> matches, std::function<void()> handler)
        : QObject(&watched), matches_(std::move(matches)), handler_(std::move(handler)) {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (matches_(*event)) guarded(handler_);
        return false;
    }

private:
    std::function<bool(QEvent&)> matches_;
    std::function<void()> handler_;
};

// Counts the wheel's turning in steps of 120 eighths of a degree, the size of
// one notch, keeping what is left over for the next event.
class WheelSteps : public QObject {
public:
    WheelSteps(QScrollArea& box, std::function<void(bool)> handler) : QObject(&box), handler_(std::move(handler)) {
        box.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        turned_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        for (; turned_ >= Notch; turned_ -= Notch) guarded([this] { handler_(false); });
        for (; turned_ <= -Notch; turned_ += Notch) guarded([this] { handler_(true); });
        return true;
    }

private:
    static constexpr int Notch = 120;
    std::function<void(bool)> handler_;
    int turned_ = 0;
};

}  // namespace

void onPictureClick(QWidget& picture, std::function<void()> handler) {
    new EventHandler(
        picture,
        [&picture](QEvent& event) {
            if (event.type() != QEvent::MouseButtonRelease) return false;
            const auto& mouse = static_cast<QMouseEvent&>(event);
            return mouse.button() == Qt::LeftButton && picture.rect().contains(mouse.position().toPoint());
        },
        std::move(handler));
}

void onMouseMove(QWidget& control, std::function<void()> handler) {
    QList<QWidget*> parts = control.findChildren<QWidget*>();
    parts << &control;
    for (QWidget* part : parts) {
        part->setMouseTracking(true);
        new EventHandler(*part, [](QEvent& event) { return event.type() == QEvent::MouseMove; }, handler);
    }
}

void onWheelStep(QScrollArea& box, std::function<void(bool down)> handler) { new WheelSteps(box, std::move(handler)); }

void showTab(QTabWidget& pages, QWidget& page) {
    const QSignalBlocker quiet(checkedOwner(pages, page));
    pages.setCurrentWidget(&page);
}

void setTabShown(QTabWidget& pages, QWidget& page, bool shown) {
    const QSignalBlocker quiet(checkedOwner(pages, page));
    pages.setTabVisible(pages.indexOf(&page), shown);
}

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
    if (QButtonGroup* group = member.group())
        members = group->buttons();
    else if (member.autoExclusive() && member.parentWidget())
        for (QRadioButton* sibling : member.parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling->autoExclusive()) members << sibling;
    if (members.isEmpty()) members << &member;
    for (QAbstractButton* button : members) uncheck(*button);
}

}  // namespace z2
