#pragma once

namespace z2 {

// Lets screen readers read a drop-down list by the name the accessible names
// give it (accessible_names.h) and the item it shows as its value. Qt's own
// reading on Linux takes the shown item for the name as well, so that a list
// with an item chosen loses its name ("Advanced" for a skill's level). Its
// open list, its ShowMenu and Press actions and its expanded state are Qt's.
// Installed once on the application; calling it again does nothing.
void installAccessibleComboBox();

}  // namespace z2
