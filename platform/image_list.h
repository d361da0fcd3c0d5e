#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

namespace z2 {

// A list of pictures of one cell size, addressed by index. The game's own
// pictures are not ours to ship, so each picture is a placeholder of our own:
// a coloured cell with the item's name, or its number where the item has no
// name, or one plain colour for the colour lists. Each is drawn the first time
// it is asked for and shared from then on.
class ImageList {
public:
    enum class Look {
        Numbered,         // a cell in the list's colour with the picture's number
        Named,            // a cell in the list's colour with the item's name, one for both languages
        NamedByLanguage,  // as Named, the name in the language set by setPictureLanguage
        Colours,          // picture i is plain kingdom colour i
    };

    // The name of item `index` in interface language `lang`; empty for an item
    // that stands for nothing, whose picture is an empty cell.
    using NameOf = QString (*)(int index, int lang);

    // `face` is the part of every cell that is drawn, from its top left corner;
    // the rest of the cell is transparent. An empty face is the whole cell.
    ImageList(QString name, QSize cellSize, int count, Look look, QColor colour, NameOf names = nullptr,
              QSize face = {});

    const QString& name() const { return name_; }
    QSize cellSize() const { return cellSize_; }
    int count() const { return count_; }
    bool contains(int index) const { return index >= 0 && index < count_; }
    bool followsLanguage() const { return look_ == Look::NamedByLanguage; }

    // A null pixmap for an index outside the list: such a picture draws nothing.
    QPixmap picture(int index) const;

    // The text that picture `index` shows: the item's name, its number, or
    // nothing for an empty cell, a colour or an index outside the list.
    QString label(int index) const;

    // Drops the drawn pictures; the next request draws them again.
    void forgetPictures() const { pictures_.assign(pictures_.size(), QPixmap()); }

private:
    QPixmap draw(int index) const;

    QString name_;
    QSize cellSize_;
    int count_;
    Look look_;
    QColor colour_;
    NameOf names_;
    QSize face_;
    mutable std::vector<QPixmap> pictures_;
};

// The picture lists of the program's windows, by name ("ArtifactsImageList",
// "PlayerColorsImageList", ...). An unknown name throws EditorError.
const ImageList& imageList(const QString& name);
const std::vector<ImageList>& imageLists();

// The interface language of the names on the pictures (0 Russian, 1 English;
// Russian at start). A change drops the pictures of the lists that follow the
// language, so that they are drawn again with the new names; controls that ask
// for their pictures when they paint show the new names on their next paint.
// A language outside 0..1 is a RangeError.
void setPictureLanguage(int lang);

}  // namespace z2
