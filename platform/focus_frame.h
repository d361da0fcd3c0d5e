#pragma once

class QPainter;
class QWidget;

namespace z2 {

// The frame a focused speed button or picture shows: two lines of the
// highlight colour along its edges and one of the highlighted text colour
// inside them, so that it shows on a light picture and on a dark one.
void drawFocusFrame(QPainter& painter, const QWidget& control);

}  // namespace z2
