#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace z2 {

class ComponentRegistry;

// Frees the given controls, in linear time however many share a parent.
// Freeing a widget one by one makes its parent look for it among all its
// children, and close the gap it leaves, so thousands in one scroll box cost
// time in the square of their number. There, the controls that stay move in
// their order to a new area of the same size, and the old area, with the
// freed ones, leaves the registry and the screen at once and is freed on a
// later turn of the event loop: what the window shows next is painted first.
// Controls already freed (null) are skipped.
void freeControls(ComponentRegistry& registry, const std::vector<QPointer<QWidget>>& controls);

}  // namespace z2
