#pragma once

#include <vector>

class QWidget;

namespace z2 {

// Puts controls made after orderTabChain (platform/tab_order.h) ran into the
// Tab order where it would have put them: right after `previous`, in reading
// order by the same rule (row by row from the top, a control on a row when
// its top lies above the middle of the row's first control, left to right on
// a row). The controls share one parent and hold no registered controls
// themselves; those that take no focus are chained too, as orderTabChain
// chains them. Returns the last of them in that order, or `previous` when
// there are none.
QWidget* chainAfter(QWidget& previous, std::vector<QWidget*> controls);

// The controls of one parent in that reading order.
std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls);

}  // namespace z2
