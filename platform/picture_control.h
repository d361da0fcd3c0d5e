#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>

#include <functional>

namespace z2 {

class ImageList;

// An image control. It draws its picture as it is, enabled or not: disabling
// it only stops it reacting to the mouse. A picture it is given before it is
// first shown may be drawn when it is (setPictureOnShow).
class ImageControl : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// An image control sized to its picture takes the picture's size each time
// setPicture gives it one; any other keeps its size. Off until set.
void setAutoSize(QLabel& image, bool autoSize);
bool autoSize(const QLabel& image);

// Shows `picture` (shared, not copied) in the image control; a null picture
// leaves it empty.
void setPicture(QLabel& image, const QPixmap& picture);

// Shows the picture `draw` makes, of `size`. An image control not shown yet
// gets it when it is first shown, and an empty picture of that size until
// then, so that it measures and reads to a screen reader as it will: most
// pictures stand on pages nobody has opened yet, and drawing one costs more
// than making its control. A picture set on the control meanwhile wins.
void setPictureOnShow(QLabel& image, QSize size, std::function<QPixmap()> draw);

// Shows picture `index` of `list`, drawn when the control is first shown.
void setListPicture(QLabel& image, const ImageList& list, int index);

// As setListPicture; a screen reader reads the image control by the name
// that picture shows.
void showListPicture(QLabel& image, const ImageList& list, int index);

// The picture the image control shows, or shows once it is shown.
QPixmap shownPicture(const QLabel& image);

}  // namespace z2
