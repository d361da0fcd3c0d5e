#pragma once

#include "platform/picture_combo_box.h"

namespace z2 {

class ImageList;

// Makes `list` a list of `pictures`, item i showing picture i on white, also
// when chosen, at the given item height, three items showing when it is open.
// This is the drawing of the artifact, skill, monster and guild spell lists
// (ArtDrawItem, SkillDrawItem, MonsterSlotDrawItem).
void designPictureList(PictureComboBox& list, const ImageList& pictures, int itemHeight);

// Makes `list` a hero, castle or tavern selector: items `itemHeight` high,
// `rows` of them showing when it is open, names in bold 13 pixels high, each
// item filled grey when chosen and then painted by `draw`.
void designSelector(PictureComboBox& list, int itemHeight, int rows, PictureComboBox::DrawItem draw);

}  // namespace z2
