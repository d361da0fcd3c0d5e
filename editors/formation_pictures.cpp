/*
 * Shows a formation choice as two framed labels, a red frame for the chosen one and a grey frame
 * for the other, and lends the same one-pixel frame to other pictures.
 */
#include "editors/formation_pictures.h"

#include "platform/image_list.h"
#include "platform/picture_control.h"

#include <QLabel>
#include <QPainter>

namespace z2 {

namespace {

const QColor ChosenFrame{255, 0, 0};
const QColor OtherFrame{128, 128, 128};

// Pictures of FormationImageList.
enum FormationLook : int { SpreadPicture, GroupedPicture };

}  // namespace

QPixmap framed(const QPixmap& picture, const QColor& colour) {
    QPixmap copy = picture.copy();
    QPainter painter(&copy);
    painter.setPen(colour);
    // A one-pixel pen draws one pixel past the rectangle's width and height, so a 64x64 picture
    // needs a 63x63 rectangle to keep its right and bottom edges inside.
    painter.drawRect(copy.rect().adjusted(0, 0, -1, -1));
    return copy;
}

void showFormation(const ComponentRegistry& controls, const FormationPair& pair, bool grouped) {
    const ImageList& pictures = imageList("FormationImageList");
    const auto show = [&pictures](QLabel& image, int picture, bool chosen) {
        const QColor& frame = chosen ? ChosenFrame : OtherFrame;
        setPictureOnShow(image, pictures.cellSize(), [&pictures, picture, &frame] { return framed(pictures.picture(picture), frame); });
    };
    show(controls.get<QLabel>(pair.spread), SpreadPicture, !grouped);
    show(controls.get<QLabel>(pair.grouped), GroupedPicture, grouped);
}

}  // namespace z2
