#include "platform/picture_control.h"

#include "platform/control_values.h"

#include "platform/accessible_names.h"
#include "platform/image_list.h"

#include <QPainter>
#include <QStyle>
#include <QVariant>

#include <memory>

namespace z2 {

namespace {

// The picture an image control gets when it is first shown, and the empty
// one of the same size it holds until then.
struct PictureOnShow {
    std::function<QPixmap()> draw;
    QPixmap standIn;
};

using WaitingPicture = std::shared_ptr<PictureOnShow>;

// Only while the control still holds the empty picture: a picture set since wins.
const PictureOnShow* waitingPicture(const QLabel& image) {
    const auto waiting = valueOf(image, ControlValue::PictureOnShow).value<WaitingPicture>();
    return waiting && image.pixmap().cacheKey() == waiting->standIn.cacheKey() ? waiting.get() : nullptr;
}

void forgetWaitingPicture(QLabel& image) { setValueOf(image, ControlValue::PictureOnShow, {}); }

}  // namespace

void ImageControl::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    // QLabel would grey the picture of a disabled control, so that case alone is painted here.
    if (isEnabled() || picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (hasScaledContents())
        painter.drawPixmap(contentsRect(), picture);
    else
        style()->drawItemPixmap(&painter, contentsRect(), static_cast<int>(alignment()), picture);
}

void ImageControl::showEvent(QShowEvent* event) {
    // Draw first, forget second: forgetting may free the struct that `waiting` points to.
    if (const PictureOnShow* waiting = waitingPicture(*this)) setPixmap(waiting->draw());
    forgetWaitingPicture(*this);
    QLabel::showEvent(event);
}

void setAutoSize(QLabel& image, bool autoSize) { setValueOf(image, ControlValue::AutoSize, autoSize); }

bool autoSize(const QLabel& image) { return valueOf(image, ControlValue::AutoSize).toBool(); }

void setPicture(QLabel& image, const QPixmap& picture) {
    forgetWaitingPicture(image);
    image.setPixmap(picture);
    if (autoSize(image) && !picture.isNull()) image.resize(picture.size());
}

void setPictureOnShow(QLabel& image, QSize size, std::function<QPixmap()> draw) {
    // A visible control may get no further show event, and a plain QLabel has no handler that
    // would draw the picture.
    if (image.isVisible() || !dynamic_cast<ImageControl*>(&image)) {
        setPicture(image, draw());
        return;
    }
    auto waiting = std::make_shared<PictureOnShow>(PictureOnShow{std::move(draw), QPixmap(size)});
    waiting->standIn.fill(Qt::transparent);
    image.setPixmap(waiting->standIn);
    if (autoSize(image)) image.resize(size);
    setValueOf(image, ControlValue::PictureOnShow, QVariant::fromValue(waiting));
}

void setListPicture(QLabel& image, const ImageList& list, int index) {
    // A picture whose name follows the language is drawn in the language of now.
    if (list.followsLanguage() || !list.contains(index))
        setPicture(image, list.picture(index));
    else
        setPictureOnShow(image, list.cellSize(), [&list, index] { return list.picture(index); });
}

void showListPicture(QLabel& image, const ImageList& list, int index) {
    setListPicture(image, list, index);
    setPictureName(image, list.label(index));
}

QPixmap shownPicture(const QLabel& image) {
    const PictureOnShow* waiting = waitingPicture(image);
    return waiting ? waiting->draw() : image.pixmap();
}

}  // namespace z2
