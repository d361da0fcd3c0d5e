#pragma once

#include "platform/component_registry.h"

#include <QColor>
#include <QPixmap>

namespace z2 {

// The two formation pictures of an army: spread and grouped.
struct FormationPair {
    const char* spread;
    const char* grouped;
};

// A picture with a one-pixel frame along its edges.
QPixmap framed(const QPixmap& picture, const QColor& colour);

// Frames the chosen formation picture of the pair red, the other grey.
void showFormation(const ComponentRegistry& controls, const FormationPair& pair, bool grouped);

}  // namespace z2
