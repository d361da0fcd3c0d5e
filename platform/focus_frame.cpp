/*
 * Draws three nested one-pixel rectangles in the control's palette colours, leaving the painter's
 * pen changed.
 */
#include "platform/focus_frame.h"

#include <QPainter>
#include <QWidget>

namespace z2 {

void drawFocusFrame(QPainter& painter, const QWidget& control) {
    // drawRect reaches one pixel beyond the given width and height, so the right and bottom lines
    // would otherwise be cut off.
    const QRect edge = control.rect().adjusted(0, 0, -1, -1);
    painter.setPen(control.palette().color(QPalette::Highlight));
    painter.drawRect(edge);
    painter.drawRect(edge.adjusted(1, 1, -1, -1));
    painter.setPen(control.palette().color(QPalette::HighlightedText));
    painter.drawRect(edge.adjusted(2, 2, -2, -2));
}

}  // namespace z2
