/*
 * Draws framed monster pictures on demand and keeps one for each monster.
 */
#include "world/monster_cells.h"

#include "platform/image_list.h"
#include "savegame/errors.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace z2 {

const QPixmap& MonsterCells::cell(int monster, QSize size) {
    if (monster < 0 || static_cast<std::size_t>(monster) >= cells_.size()) throw RangeError("monster outside its list");
    QPixmap& drawn = cells_[static_cast<std::size_t>(monster)];
    // An undrawn entry has size 0x0 and so fails this test. A different size replaces the stored
    // picture.
    if (drawn.size() == size) return drawn;
    drawn = QPixmap(size);
    drawn.fill(QApplication::palette().color(QPalette::Button));
    QPainter painter(&drawn);
    painter.drawPixmap(0, 0, imageList("MonstersImageList").picture(monster));
    painter.setPen(Qt::black);
    // drawRect paints one pixel beyond the given width and height, hence the -1.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return drawn;
}

}  // namespace z2
