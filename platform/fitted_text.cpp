/*
 * Shrinks the font a pixel at a time until the wrapped text measures inside the rectangle, then
 * draws it with a wrap mode chosen by whether it fitted.
 */
#include "platform/fitted_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace z2 {

namespace {

// Text is never cut off at rect: what does not fit shows as overflow.
constexpr int kWrapAtWords = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip;
constexpr int kWrapAnywhere = Qt::AlignCenter | Qt::TextWrapAnywhere | Qt::TextDontClip;

bool fits(const QFont& font, const QRect& rect, const QString& text) {
    const QRect needed = QFontMetrics(font).boundingRect(rect, kWrapAtWords, text);
    // Width is tested too, because word wrapping leaves a word longer than the line whole,
    // sticking out sideways.
    return needed.width() <= rect.width() && needed.height() <= rect.height();
}

}  // namespace

void drawFittedText(QPainter& painter, const QRect& rect, const QString& text, int largest, int smallest) {
    QFont font = painter.font();
    font.setPixelSize(largest);
    while (font.pixelSize() > smallest && !fits(font, rect, text)) font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.drawText(rect, fits(font, rect, text) ? kWrapAtWords : kWrapAnywhere, text);
}

}  // namespace z2
