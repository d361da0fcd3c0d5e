/*
 * Sorts sibling controls by their geometry and threads them into Qt's focus chain behind a given
 * control. Both public functions share one sort, whose stable passes leave controls at equal
 * places in the caller's order.
 */
#include "platform/tab_chain.h"

#include <QWidget>

#include <algorithm>

namespace z2 {

namespace {

void sortIntoReadingOrder(std::vector<QWidget*>& controls) {
    const auto top = [](const QWidget* c) { return c->geometry().top(); };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget* a, const QWidget* b) { return top(a) < top(b); });
    for (auto row = controls.begin(); row != controls.end();) {
        // Read before the row is sorted, which may put another control first. With top 10 and
        // height 20 the middle is 19: a control with top 19 joins the row, one with top 20 starts
        // the next.
        const int middle = (*row)->geometry().center().y();
        const auto end = std::find_if(row, controls.end(), [&](const QWidget* c) { return top(c) > middle; });
        std::stable_sort(row, end,
                         [](const QWidget* a, const QWidget* b) { return a->geometry().left() < b->geometry().left(); });
        row = end;
    }
}

}  // namespace

std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls) {
    sortIntoReadingOrder(controls);
    return controls;
}

QWidget* chainAfter(QWidget& previous, std::vector<QWidget*> controls) {
    if (controls.empty()) return &previous;
    sortIntoReadingOrder(controls);
    // Qt orders only controls that take the focus: the others do for the moment.
    std::vector<QWidget*> focusless;
    const auto takeFocus = [&](QWidget* control) {
        if (control->focusPolicy() != Qt::NoFocus) return;
        focusless.push_back(control);
        control->setFocusPolicy(Qt::TabFocus);
    };
    takeFocus(&previous);
    for (QWidget* control : controls) takeFocus(control);
    QWidget* last = &previous;
    for (QWidget* control : controls) {
        // Each link starts from the control just placed; linking all of them to `previous` would
        // reverse their order.
        QWidget::setTabOrder(last, control);
        last = control;
    }
    for (QWidget* control : focusless) control->setFocusPolicy(Qt::NoFocus);
    return last;
}

}  // namespace z2
