#pragma once

#include <QWidget>

#include <vector>

namespace z2 {

class ComponentRegistry;

// Frees the given controls, in linear time however many share a parent.
// Freeing a widget one by one makes its parent look for it among all its
// children, and close the gap it leaves, so thousands in one scroll box cost
// time in the square of their number. There, the controls that stay move in
// their order to a new area of the same place and size; the freed ones leave
// the registry at once, and the sight with their old area, which is freed on
// a later turn of the event loop: what the window shows next is painted first.
// Null entries are skipped.
void freeControls(ComponentRegistry& registry, const std::vector<QWidget*>& controls);

}  // namespace z2
