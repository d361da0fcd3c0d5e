#pragma once

namespace z2 {

class PictureComboBox;

// Makes `list` a list of the pictures of the image list named `pictures`,
// item i showing picture i, at the given item height, three items showing
// when it is open.
void designPictureList(PictureComboBox& list, const char* pictures, int itemHeight);

}  // namespace z2
