#pragma once

#include <QColor>

class QWidget;

namespace z2 {

// The font colour of a control's text, and whether the text is bold. Pages
// mark controls by colour, and some read the mark back.
void setFontColour(QWidget& control, const QColor& colour);
QColor fontColour(const QWidget& control);
void setFontStyle(QWidget& control, const QColor& colour, bool bold);

}  // namespace z2
