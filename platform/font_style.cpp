/*
 * Changes copies of a control's palette and font and sets them back, so that its other colours and
 * font attributes stay.
 */
#include "platform/font_style.h"

#include <QPalette>
#include <QWidget>

namespace z2 {

void setFontColour(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    // Labels draw with WindowText and entry fields with Text, so both are set.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control.setPalette(palette);
}

QColor fontColour(const QWidget& control) { return control.palette().color(QPalette::WindowText); }

void setFontStyle(QWidget& control, const QColor& colour, bool bold) {
    setFontColour(control, colour);
    QFont font = control.font();
    font.setBold(bold);
    control.setFont(font);
}

}  // namespace z2
