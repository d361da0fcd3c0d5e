#include "platform/bulk_free.h"

#include "platform/window_builder.h"

#include <QHash>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>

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

// Replaces the box's area by one holding only what is not in `freed`, in the
// same order, with the same geometry, visibility and scroll position.
void replaceArea(QScrollArea& box, const QSet<QObject*>& freed) {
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
        // A widget that changes parents is hidden until shown again.
        const bool hidden = widget->isHidden();
        widget->setParent(area);
        if (!hidden) widget->show();
    }
    const int across = box.horizontalScrollBar()->value(), down = box.verticalScrollBar()->value();
    box.setWidget(area);  // frees the old area and what is left in it
    box.horizontalScrollBar()->setValue(across);
    box.verticalScrollBar()->setValue(down);
}

}  // namespace

void freeControls(const std::vector<QPointer<QWidget>>& controls) {
    QHash<QWidget*, QSet<QObject*>> inScrollBoxes;
    for (const QPointer<QWidget>& control : controls)
        if (control && scrollBoxOfArea(control->parentWidget())) inScrollBoxes[control->parentWidget()].insert(control);
    for (auto area = inScrollBoxes.begin(); area != inScrollBoxes.end(); ++area)
        if (area.value().size() >= ManyInOneArea) replaceArea(*scrollBoxOfArea(area.key()), area.value());
    for (const QPointer<QWidget>& control : controls) delete control.data();
}

}  // namespace z2
