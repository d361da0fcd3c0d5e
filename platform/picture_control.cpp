#include "platform/picture_control.h"

#include "platform/accessible_names.h"
#include "platform/image_list.h"

#include <QLabel>
#include <QVariant>

namespace z2 {

namespace {
constexpr const char* kAutoSize = "z2AutoSize";
}

void setAutoSize(QLabel& image, bool autoSize) { image.setProperty(kAutoSize, autoSize); }

bool autoSize(const QLabel& image) { return image.property(kAutoSize).toBool(); }

void setPicture(QLabel& image, const QPixmap& picture) {
    image.setPixmap(picture);
    if (autoSize(image) && !picture.isNull()) image.resize(picture.size());
}

void showListPicture(QLabel& image, const ImageList& list, int index) {
    setPicture(image, list.picture(index));
    setPictureName(image, list.label(index));
}

}  // namespace z2
