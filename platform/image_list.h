#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

namespace z2 {

// A list of pictures of one cell size, addressed by index. The game's own
// pictures are not ours to ship, so each picture is a placeholder of our own:
// a coloured cell, numbered, or one plain colour for the colour lists. Each is
// drawn the first time it is asked for and shared from then on.
class ImageList {
public:
    enum class Look {
        Numbered,  // a cell in the list's colour with the picture's number
        Colours,   // picture i is plain kingdom colour i
    };

    ImageList(QString name, QSize cellSize, int count, Look look, QColor colour);

    const QString& name() const { return name_; }
    QSize cellSize() const { return cellSize_; }
    int count() const { return count_; }
    bool contains(int index) const { return index >= 0 && index < count_; }

    // A null pixmap for an index outside the list: such a picture draws nothing.
    QPixmap picture(int index) const;

    // Drops the drawn pictures; the next request draws them again.
    void forgetPictures() const { pictures_.assign(pictures_.size(), QPixmap()); }

private:
    QPixmap draw(int index) const;

    QString name_;
    QSize cellSize_;
    int count_;
    Look look_;
    QColor colour_;
    mutable std::vector<QPixmap> pictures_;
};

// The picture lists of the program's windows, by name ("ArtifactsImageList",
// "PlayerColorsImageList", ...). An unknown name throws EditorError.
const ImageList& imageList(const QString& name);
const std::vector<ImageList>& imageLists();

}  // namespace z2
