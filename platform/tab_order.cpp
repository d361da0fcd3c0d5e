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

// One place in the chain: the widget the chain comes to and the one it goes
// on from. They differ only for a page control.
struct Link {
    QWidget* into;
    QWidget* onFrom;
};

// A page control hands the focus to its tab bar. Tab comes to it where the
// page control stands in the chain, Shift+Tab where the tab bar stands: the
// two ways pass the same stops only with the page control right before its
// tab bar. Qt moves a page control in the chain together with its tab bar and
// the controls of its sheets that follow, so the chain goes into the page
// control and on from its tab bar.
Link linkOf(QWidget& control) {
    if (auto* pages = qobject_cast<QTabWidget*>(&control)) return {pages, pages->tabBar()};
    return {&control, &control};
}

void appendChain(const ComponentRegistry& registry, QWidget& container, std::vector<Link>& chain) {
    std::vector<Placed> controls;
    collectControls(registry, container, container, controls);
    sortIntoReadingOrder(controls, [](const Placed& c) { return c.place; });
    for (const Placed& c : controls) {
        if (!onlyHolds(registry.kindOf(c.control))) chain.push_back(linkOf(*c.control));
        appendChain(registry, *c.control, chain);
    }
}

void setChain(const std::vector<Link>& chain) {
    // Qt orders only controls that take the focus: the others do for the moment.
    std::vector<QWidget*> focusless;
    for (const Link& link : chain) {
        if (link.into->focusPolicy() != Qt::NoFocus) continue;
        focusless.push_back(link.into);
        link.into->setFocusPolicy(Qt::TabFocus);
    }
    // Linking into a page control walks everything its sheets hold, the
    // controls a reopen is about to free among them: links that stand already
    // are left as they are.
    for (std::size_t i = 1; i < chain.size(); ++i)
        if (chain[i - 1].onFrom->nextInFocusChain() != chain[i].into)
            QWidget::setTabOrder(chain[i - 1].onFrom, chain[i].into);
    for (QWidget* control : focusless) control->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

void orderTabChain(const ComponentRegistry& registry, QWidget& top) {
    std::vector<Link> chain;
    appendChain(registry, top, chain);
    setChain(chain);
}

std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls) {
    sortIntoReadingOrder(controls, [](const QWidget* c) { return c->geometry(); });
    return controls;
}

QWidget* chainAfter(QWidget& previous, std::vector<QWidget*> controls) {
    if (controls.empty()) return &previous;
    std::vector<Link> chain{{&previous, &previous}};
    for (QWidget* control : inReadingOrder(std::move(controls))) chain.push_back({control, control});
    setChain(chain);
    return chain.back().onFrom;
}

}  // namespace z2
