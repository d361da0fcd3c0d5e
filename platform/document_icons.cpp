/*
 * Paints the program's shield and the page icons with QPainter onto transparent pixmaps of
 * IconSide pixels, and encodes them as PNG in memory. The two PNG functions draw the picture
 * afresh and pass it through pngOf, so both forms show the same drawing. The coordinates are
 * written for a side of 48 and do not follow IconSide. As QPixmap is used, a QGuiApplication must
 * exist first.
 */
#include "platform/document_icons.h"

#include "platform/desktop_files.h"
#include "savegame/errors.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

namespace z2 {

namespace {

// The base edition's files are green, the expansion's blue.
const QColor BaseColour{60, 140, 70};
const QColor ExpansionColour{50, 90, 170};

QByteArray pngOf(const QPixmap& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

QPixmap blankIcon() {
    QPixmap icon(IconSide, IconSide);
    icon.fill(Qt::transparent);
    return icon;
}

void drawCentredText(QPainter& painter, const QRect& area, const QString& text, int pixels) {
    QFont font = painter.font();
    font.setBold(true);
    // A size in pixels keeps the text from growing with the screen's resolution.
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter, text);
}

}  // namespace

QPixmap ProgramIcon() {
    QPixmap icon = blankIcon();
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(6, 5);
    shield.lineTo(42, 5);
    shield.lineTo(42, 24);
    shield.quadTo(42, 38, 24, 45);
    shield.quadTo(6, 38, 6, 24);
    shield.closeSubpath();
    painter.fillPath(shield, QColor(150, 40, 40));
    painter.setPen(QPen(QColor(230, 190, 60), 2));
    painter.drawPath(shield);
    painter.setPen(Qt::white);
    drawCentredText(painter, QRect(6, 6, 36, 30), "Z2", 18);
    return icon;
}

QPixmap DocumentIcon(int type) {
    // The check comes before the cast, which would turn a negative type into a huge index.
    if (type < 0 || type >= static_cast<int>(SaveFileTypes.size())) throw RangeError("save type out of range");
    const QString extension = QString::fromLatin1(SaveFileTypes[static_cast<std::size_t>(type)].extension).mid(1);
    // ".gm1" has become "gm1" here, so it gets the green band and the text GM1; ".gx1" gets the
    // blue one.
    const QColor colour = extension.startsWith("gm") ? BaseColour : ExpansionColour;
    QPixmap icon = blankIcon();
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr int fold = 12;
    // With a fold of 12 the top edge ends at x 28 and the right edge starts at y 14; the grey
    // triangle drawn next is the folded corner.
    const QPolygon page({{8, 2}, {40 - fold, 2}, {40, 2 + fold}, {40, 46}, {8, 46}});
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(page);
    painter.setBrush(QColor(220, 220, 220));
    painter.drawPolygon(QPolygon({{40 - fold, 2}, {40 - fold, 2 + fold}, {40, 2 + fold}}));
    painter.fillRect(QRect(10, 22, 28, 16), colour);
    painter.setPen(Qt::white);
    drawCentredText(painter, QRect(10, 22, 28, 16), extension.toUpper(), 10);
    return icon;
}

QByteArray ProgramIconPng() { return pngOf(ProgramIcon()); }
QByteArray DocumentIconPng(int type) { return pngOf(DocumentIcon(type)); }

}  // namespace z2
