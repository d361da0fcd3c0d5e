#pragma once

#include <QColor>
#include <QComboBox>
#include <QRect>

#include <functional>

class QAbstractItemView;
class QPainter;
class QPixmap;

namespace z2 {

// What an item's drawing handler paints on. Before the handler runs, the
// brush is the list's background, or the highlight colour for a selected
// item, and the pen and font are those of the list (highlighted text for a
// selected item). The handler paints only inside rect.
struct ItemCanvas {
    QPainter& painter;
    int index;
    QRect rect;
    bool selected;
    QColor brush;

    void fill() const;                                        // rect in the brush colour
    void drawPicture(const QPixmap& picture, QPoint topLeft) const;  // a null picture draws nothing
    void drawText(QPoint topLeft, const QString& text) const;  // on the brush colour
};

// A drop-down list whose items are painted by the program at a fixed height:
// the items of the opened list and, in the closed box, the selected item.
// Nothing is painted for an item while no handler is set. The handler runs
// inside the error guard; a failure is reported once the painting is over, and
// once only until the items change.
//
// The open list, with its item painter, is made when the box is first shown
// or opened, not with the box: a window holds dozens of these on pages that
// are not shown yet, and each list costs ten times its box to make. A list Qt
// makes sooner for a screen reader that asks for it gets the painter then.
class PictureComboBox : public QComboBox {
    Q_OBJECT

public:
    using DrawItem = std::function<void(ItemCanvas& canvas)>;

    explicit PictureComboBox(QWidget* parent = nullptr);

    bool hasList() const { return listMade_; }
    void showPopup() override;

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int pixels);
    void setDrawItem(DrawItem handler) { drawItem_ = std::move(handler); }

    // Paints one item as the open list shows it: font, pen and background
    // (highlighted when selected), the drawing handler inside the item, and
    // the focus frame.
    void paintItem(QPainter& painter, int index, const QRect& rect, bool selected, bool focused);

signals:
    // The open list is made: its view paints its items through the handler.
    void listMade(QAbstractItemView* view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void makeList();

    bool listMade_ = false;
    int itemHeight_ = 16;
    DrawItem drawItem_;
    bool failureReported_ = false;
};

}  // namespace z2
