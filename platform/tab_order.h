#pragma once

#include "platform/component_registry.h"

#include <vector>

class QWidget;

namespace z2 {

// Chains the Tab order of the registered controls under `top` in reading
// order. Within each container (the window, a tab sheet, a group box, a scroll
// box) the controls go row by row from the top and left to right on a row;
// a control is on a row when its top lies above the middle of the row's
// first control. A container's controls follow one another at its place; a
// page control's tab bar comes before the controls of its sheets, and Tab and
// Shift+Tab pass the same stops.
// Every control of a kind that can take the focus is chained, whatever its
// focus policy now, so one made focusable later already stands in order.
// Controls created later join the chain at its end.
void orderTabChain(const ComponentRegistry& registry, QWidget& top);

// Puts controls made after orderTabChain ran into the Tab order where it would
// have put them: right after `previous`, in reading order by the same rule.
// The controls share one parent and hold no registered controls themselves;
// those that take no focus are chained too, as orderTabChain chains them.
// Returns the last of them in that order, or `previous` when there are none.
QWidget* chainAfter(QWidget& previous, std::vector<QWidget*> controls);

// The controls of one parent in that reading order.
std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls);

}  // namespace z2
