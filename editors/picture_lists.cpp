#include "editors/picture_lists.h"

#include "platform/image_list.h"
#include "platform/picture_combo_box.h"

namespace z2 {

namespace {
constexpr int PictureListRows = 3;  // items the open picture lists show
}

void designPictureList(PictureComboBox& list, const ImageList& pictures, int itemHeight) {
    for (int i = 0; i < pictures.count(); ++i) list.addItem(QString());
    list.setItemHeight(itemHeight);
    list.setMaxVisibleItems(PictureListRows);
    list.setDrawItem([&pictures](ItemCanvas& canvas) {
        canvas.brush = Qt::white;
        canvas.fill();
        canvas.drawPicture(pictures.picture(canvas.index), canvas.rect.topLeft());
    });
}

}  // namespace z2
