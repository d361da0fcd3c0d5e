/*
 * Puts one-pixel frames on pictures and shows an army's chosen formation with them, taking both
 * pictures anew from the image list on each call so that frames never pile up.
 */
#include "editors/formation_pictures.h"

#include "platform/image_list.h"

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
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so a 32 by 32
    // picture needs a 31 by 31 rectangle.
    painter.drawRect(copy.rect().adjusted(0, 0, -1, -1));
    return copy;
}

void showFormation(const ComponentRegistry& controls, const FormationPair& pair, bool grouped) {
    const ImageList& pictures = imageList("FormationImageList");
    controls.get<QLabel>(pair.spread).setPixmap(framed(pictures.picture(SpreadPicture), grouped ? OtherFrame : ChosenFrame));
    controls.get<QLabel>(pair.grouped).setPixmap(framed(pictures.picture(GroupedPicture), grouped ? ChosenFrame : OtherFrame));
}

}  // namespace z2
