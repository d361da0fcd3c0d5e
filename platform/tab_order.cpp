#include "platform/tab_order.h"

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace z2 {

namespace {

// Controls that hold no others and never take the focus have no place in the
// chain: a frame around a page must not make one row of it.
bool standsOutside(Kind kind) { return kind == Kind::Label || kind == Kind::StaticText || kind == Kind::Bevel; }

// Containers that take no focus themselves.
bool onlyHolds(Kind kind) { return kind == Kind::GroupBox || kind == Kind::TabSheet || kind == Kind::MainMenu; }

struct Placed {
    QWidget* control;
    QRect place;  // in the container's coordinates
};

// The registered controls whose nearest registered parent is `under`, also
// through the widgets Qt puts between (a page control's stack, a scroll box's area).
void collectControls(const ComponentRegistry& registry, QWidget& container, QWidget& under,
                     std::vector<Placed>& found) {
    for (QObject* child : under.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow()) continue;
        if (!registry.contains(widget))
            collectControls(registry, container, *widget, found);
        else if (!standsOutside(registry.kindOf(widget)))
            found.push_back({widget, QRect(widget->mapTo(&container, QPoint()), widget->size())});
    }
}

// Row by row from the top, left to right on a row.
template <class T, class PlaceOf>
void sortIntoReadingOrder(std::vector<T>& controls, PlaceOf placeOf) {
    const auto top = [&](const T& c) { return placeOf(c).top(); };
    std::stable_sort(controls.begin(), controls.end(), [&](const T& a, const T& b) { return top(a) < top(b); });
    for (auto row = controls.begin(); row != controls.end();) {
        const int middle = placeOf(*row).center().y();
        const auto end = std::find_if(row, controls.end(), [&](const T& c) { return top(c) > middle; });
        std::stable_sort(row, end, [&](const T& a, const T& b) { return placeOf(a).left() < placeOf(b).left(); });
        row = end;
    }
}

void appendChain(const ComponentRegistry& registry, QWidget& container, std::vector<QWidget*>& chain) {
    std::vector<Placed> controls;
    collectControls(registry, container, container, controls);
    sortIntoReadingOrder(controls, [](const Placed& c) { return c.place; });
    for (const Placed& c : controls) {
        const Kind kind = registry.kindOf(c.control);
        // A page control passes the focus to its tabs; chained itself, it would
        // take along the controls of its sheets.
        if (auto* pages = qobject_cast<QTabWidget*>(c.control))
            chain.push_back(pages->tabBar());
        else if (!onlyHolds(kind))
            chain.push_back(c.control);
        appendChain(registry, *c.control, chain);
    }
}

void setChain(const std::vector<QWidget*>& chain) {
    // Qt orders only controls that take the focus: the others do for the moment.
    std::vector<QWidget*> focusless;
    for (QWidget* control : chain) {
        if (control->focusPolicy() != Qt::NoFocus) continue;
        focusless.push_back(control);
        control->setFocusPolicy(Qt::TabFocus);
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    for (QWidget* control : focusless) control->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

void orderTabChain(const ComponentRegistry& registry, QWidget& top) {
    std::vector<QWidget*> chain;
    appendChain(registry, top, chain);
    setChain(chain);
}

std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls) {
    sortIntoReadingOrder(controls, [](const QWidget* c) { return c->geometry(); });
    return controls;
}

QWidget* chainAfter(QWidget& previous, std::vector<QWidget*> controls) {
    if (controls.empty()) return &previous;
    std::vector<QWidget*> chain = inReadingOrder(std::move(controls));
    chain.insert(chain.begin(), &previous);
    setChain(chain);
    return chain.back();
}

}  // namespace z2
