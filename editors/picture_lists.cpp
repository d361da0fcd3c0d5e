#include "editors/picture_lists.h"

#include "platform/image_list.h"
#include "platform/picture_combo_box.h"

namespace z2 {

namespace {
constexpr int PictureListRows = 3;  // items the open picture lists show
}

void designPictureList(PictureComboBox& list, const char* pictures, int itemHeight) {
    const ImageList& images = imageList(pictures);
    for (int i = 0; i < images.count(); ++i) list.addItem(QString());
    list.setItemHeight(itemHeight);
    list.setMaxVisibleItems(PictureListRows);
    list.setDrawItem([&images](ItemCanvas& canvas) {
        // A chosen picture stands on white like the others.
        if (canvas.selected) canvas.brush = Qt::white;
        canvas.fill();
        canvas.drawPicture(images.picture(canvas.index), canvas.rect.topLeft());
    });
}

}  // namespace z2
