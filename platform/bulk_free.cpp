#include "platform/bulk_free.h"

#include "platform/component_registry.h"
#include "platform/scroll_box.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace z2 {

namespace {

// Fewer than this in one area are freed one by one: moving the controls that
// stay would cost more.
constexpr qsizetype ManyInOneArea = 256;

ScrollBox* scrollBoxOfArea(QWidget* area) {
    QWidget* viewport = area ? area->parentWidget() : nullptr;
    auto* box = qobject_cast<ScrollBox*>(viewport ? viewport->parentWidget() : nullptr);
    return box && box->widget() == area ? box : nullptr;
}

// Keeps an area the box gave up out of sight until it is freed, once the
// event loop has sent what is posted, the window's paint among it.
class LeftArea : public QObject {
public:
    explicit LeftArea(QWidget& area) : QObject(&area), area_(area) {
        area.installEventFilter(this);
        // A timer of its own: a single shot of no delay would be posted, and
        // sent before the paint.
        connect(&timer_, &QTimer::timeout, this, [this] { delete &area_; });
        timer_.setSingleShot(true);
        timer_.start(0);
    }

protected:
    // Left unhidden when out of sight, it hides as soon as it would show.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) area_.hide();
        return false;
    }

private:
    QWidget& area_;
    QTimer timer_;
};

// Takes `object` and all it holds out of the lookups.
void forgetWithChildren(ComponentRegistry& registry, QObject& object) {
    registry.forget(&object);
    for (QObject* child : object.children()) forgetWithChildren(registry, *child);
}

// Gives the box a new area holding only what is not in `freed`, in the same
// order, place and visibility, and leaves the old one to be freed. Hiding a
// widget visits all it holds, so the old area is hidden only when in sight.
void replaceArea(ComponentRegistry& registry, ScrollBox& box, const QSet<QObject*>& freed) {
    // Each event to a control in a scroll box first passes the toolkit's
    // gesture filter, which finds the box's pan gesture: what is done here
    // concerns no panning.
    box.viewport()->ungrabGesture(Qt::PanGesture);
    QWidget* old = box.exchangeArea();
    QWidget* area = box.widget();
    const QList<QObject*> children = old->children();
    for (QObject* child : children) {
        if (freed.contains(child)) continue;
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) {
            child->setParent(area);
            continue;
        }
        // A label names nothing once the control it named goes, as it would
        // were that control freed now.
        if (auto* label = qobject_cast<QLabel*>(widget); label && freed.contains(label->buddy())) label->setBuddy(nullptr);
        // A widget that changes parents is hidden until shown again.
        const bool hidden = widget->isHidden();
        widget->setParent(area);
        if (!hidden) widget->show();
    }
    if (old->isVisible()) old->hide();
    box.viewport()->grabGesture(Qt::PanGesture);
    // Switching pages turns updates off and on for all they hold, passing
    // over what updates nothing already.
    old->setUpdatesEnabled(false);
    // Out of the lookups now, before new controls take its names.
    for (QObject* gone : old->children()) forgetWithChildren(registry, *gone);
    new LeftArea(*old);
}

}  // namespace

void freeControls(ComponentRegistry& registry, const std::vector<QWidget*>& controls) {
    QHash<QWidget*, QSet<QObject*>> inScrollBoxes;
    // The controls of one area come together, and most of them are in one.
    QWidget* parent = nullptr;
    QSet<QObject*>* ofParent = nullptr;
    qsizetype count = 0;
    for (QWidget* control : controls) {
        if (!control) continue;
        ++count;
        if (control->parentWidget() != parent) {
            parent = control->parentWidget();
            ofParent = scrollBoxOfArea(parent) ? &inScrollBoxes[parent] : nullptr;
            if (ofParent && ofParent->isEmpty()) ofParent->reserve(static_cast<qsizetype>(controls.size()));
        }
        if (ofParent) ofParent->insert(control);
    }
    QSet<QWidget*> freedLater;
    for (auto area = inScrollBoxes.begin(); area != inScrollBoxes.end(); ++area)
        if (area.value().size() >= ManyInOneArea) {
            replaceArea(registry, *scrollBoxOfArea(area.key()), area.value());
            freedLater.insert(area.key());
            count -= area.value().size();
        }
    if (count == 0) return;
    // Freeing one control may free another.
    std::vector<QPointer<QWidget>> oneByOne;
    for (QWidget* control : controls)
        if (control && !freedLater.contains(control->parentWidget())) oneByOne.emplace_back(control);
    for (const QPointer<QWidget>& control : oneByOne) delete control.data();
}

}  // namespace z2
