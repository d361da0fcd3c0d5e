#pragma once

namespace z2 {

class ImageList;
class PictureComboBox;

// Makes `list` a list of `pictures`, item i showing picture i on white, also
// when chosen, at the given item height, three items showing when it is open.
void designPictureList(PictureComboBox& list, const ImageList& pictures, int itemHeight);

}  // namespace z2
