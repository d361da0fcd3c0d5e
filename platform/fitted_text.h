#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace z2 {

// Draws text centred in rect, wrapped at word boundaries, in the painter's
// font at the largest pixel size from `largest` down to `smallest` at which it
// fits. Text that does not fit even at the smallest size is also broken inside
// words, so that no letter falls outside rect sideways. The painter keeps the
// font of the size drawn at.
void drawFittedText(QPainter& painter, const QRect& rect, const QString& text, int largest, int smallest);

}  // namespace z2
