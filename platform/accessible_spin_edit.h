#pragma once

namespace z2 {

// Lets screen readers read a SpinEdit as one spin box: named as a field (see
// accessible_names.h), its value readable and settable by the rules of
// typing, its arrows as the increase and decrease actions. The inner editor
// and arrows are no children of their own. Installed once on the
// application; calling it again does nothing.
void installAccessibleSpinEdit();

}  // namespace z2
