#include "platform/picture_control.h"

#include "platform/control_values.h"

#include "platform/accessible_names.h"
#include "platform/image_list.h"

#include <QLabel>
#include <QVariant>

namespace z2 {

void setAutoSize(QLabel& image, bool autoSize) { setValueOf(image, ControlValue::AutoSize, autoSize); }

bool autoSize(const QLabel& image) { return valueOf(image, ControlValue::AutoSize).toBool(); }

void setPicture(QLabel& image, const QPixmap& picture) {
    image.setPixmap(picture);
    if (autoSize(image) && !picture.isNull()) image.resize(picture.size());
}

void showListPicture(QLabel& image, const ImageList& list, int index) {
    setPicture(image, list.picture(index));
    setPictureName(image, list.label(index));
}

}  // namespace z2
