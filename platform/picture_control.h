#pragma once

class QLabel;
class QPixmap;

namespace z2 {

class ImageList;

// An image control sized to its picture takes the picture's size each time
// setPicture gives it one; any other keeps its size. Off until set.
void setAutoSize(QLabel& image, bool autoSize);
bool autoSize(const QLabel& image);

// Shows `picture` (shared, not copied) in the image control; a null picture
// leaves it empty.
void setPicture(QLabel& image, const QPixmap& picture);

// Shows picture `index` of `list`; a screen reader reads the image control
// by the name that picture shows.
void showListPicture(QLabel& image, const ImageList& list, int index);

}  // namespace z2
