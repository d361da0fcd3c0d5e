#pragma once

#include <QPixmap>
#include <QSize>

#include <array>

namespace z2 {

// The picture of a monster in an army, garrison or recruit cell: the
// monster's picture at the top left of a cell in the button-face colour, with
// a black frame. Drawn once per monster and size, then shared by every cell.
class MonsterCells {
public:
    // `monster` is a MonsterId or the empty slot, 0..66.
    const QPixmap& cell(int monster, QSize size);

private:
    std::array<QPixmap, 67> cells_;
};

}  // namespace z2
