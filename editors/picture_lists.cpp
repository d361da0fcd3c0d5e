/*
 * Sets up combo boxes whose items are painted by a callback: one kind shows nothing but pictures,
 * the other prepares each item's background and then hands the canvas to the caller's painter.
 */
#include "editors/picture_lists.h"

#include "platform/image_list.h"

namespace z2 {

namespace {
constexpr int PictureListRows = 3;  // items the open picture lists show
constexpr int SelectorTextPixels = 13;
const QColor ChosenSelectorItem{128, 128, 128};
}  // namespace

void designPictureList(PictureComboBox& list, const ImageList& pictures, int itemHeight) {
    // The empty texts only give the list one item per picture, so canvas.index is also the
    // picture's index.
    list.addItems(QStringList(pictures.count(), QString()));
    list.setItemHeight(itemHeight);
    list.setMaxVisibleItems(PictureListRows);
    // The callback keeps a reference, so the image list must outlive the drawing of this combo
    // box.
    list.setDrawItem([&pictures](ItemCanvas& canvas) {
        canvas.brush = Qt::white;
        canvas.fill();
        canvas.drawPicture(pictures.picture(canvas.index), canvas.rect.topLeft());
    });
}

void designSelector(PictureComboBox& list, int itemHeight, int rows, PictureComboBox::DrawItem draw) {
    list.setItemHeight(itemHeight);
    list.setMaxVisibleItems(rows);
    QFont font = list.font();
    font.setBold(true);
    font.setPixelSize(SelectorTextPixels);
    list.setFont(font);
    list.setDrawItem([draw = std::move(draw)](ItemCanvas& canvas) {
        if (canvas.selected) canvas.brush = ChosenSelectorItem;
        canvas.fill();
        draw(canvas);
    });
}

}  // namespace z2
