#include "platform/bulk_free.h"

#include "platform/component_registry.h"
#include "platform/window_builder.h"

#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

namespace z2 {

namespace {

// Fewer than this in one area are freed one by one: moving the controls that
// stay would cost more.
constexpr qsizetype ManyInOneArea = 256;

QScrollArea* scrollBoxOfArea(QWidget* area) {
    QWidget* viewport = area ? area->parentWidget() : nullptr;
    auto* box = qobject_cast<QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
    return box && box->widget() == area ? box : nullptr;
}

// Frees an area taken out of its box once the event loop has sent what is
// posted, the window's paint among it, or with the box should it go first.
void freeAfterPaint(QScrollArea& box, QWidget* area) {
    const auto free = [area] { delete area; };
    QObject::connect(&box, &QObject::destroyed, area, free);
    // A timer of its own: a single shot of no delay would be posted, and sent
    // before the paint.
    auto* timer = new QTimer(area);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, area, free);
    timer->start(0);
}

// Replaces the box's area by one holding only what is not in `freed`, in the
// same order, with the same geometry, visibility and scroll position.
void replaceArea(ComponentRegistry& registry, QScrollArea& box, const QSet<QObject*>& freed) {
    QWidget* old = box.widget();
    QWidget* area = newScrollBoxArea();
    area->setParent(old->parentWidget());
    area->setGeometry(old->geometry());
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
    const int across = box.horizontalScrollBar()->value(), down = box.verticalScrollBar()->value();
    // Out of sight and out of the lookups now, before new controls take its names.
    old->hide();
    for (QObject* gone : old->findChildren<QObject*>()) registry.forget(gone);
    box.takeWidget();
    box.setWidget(area);
    freeAfterPaint(box, old);
    box.horizontalScrollBar()->setValue(across);
    box.verticalScrollBar()->setValue(down);
}

}  // namespace

void freeControls(ComponentRegistry& registry, const std::vector<QPointer<QWidget>>& controls) {
    QHash<QWidget*, QSet<QObject*>> inScrollBoxes;
    for (const QPointer<QWidget>& control : controls)
        if (control && scrollBoxOfArea(control->parentWidget())) inScrollBoxes[control->parentWidget()].insert(control);
    QSet<QWidget*> freedLater;
    for (auto area = inScrollBoxes.begin(); area != inScrollBoxes.end(); ++area)
        if (area.value().size() >= ManyInOneArea) {
            replaceArea(registry, *scrollBoxOfArea(area.key()), area.value());
            freedLater.insert(area.key());
        }
    for (const QPointer<QWidget>& control : controls)
        if (control && !freedLater.contains(control->parentWidget())) delete control.data();
}

}  // namespace z2
