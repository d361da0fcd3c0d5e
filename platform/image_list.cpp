#include "platform/image_list.h"

#include "savegame/errors.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace z2 {

namespace {

// Kingdom colours by KingdomColor; the seventh stands for no owner.
const QColor kKingdomColours[] = {
    {40, 80, 200}, {40, 150, 60}, {200, 40, 40}, {230, 200, 40}, {230, 130, 30}, {130, 50, 170}, {128, 128, 128},
};

bool cleanupRegistered = false;

// Pixmaps must go before the application does; the lists live longer.
void forgetAllPictures() {
    for (const ImageList& list : imageLists()) list.forgetPictures();
    cleanupRegistered = false;
}

}  // namespace

ImageList::ImageList(QString name, QSize cellSize, int count, Look look, QColor colour)
    : name_(std::move(name)), cellSize_(cellSize), count_(count), look_(look), colour_(colour),
      pictures_(static_cast<std::size_t>(count)) {}

QPixmap ImageList::picture(int index) const {
    if (!contains(index)) return {};
    QPixmap& cached = pictures_[static_cast<std::size_t>(index)];
    if (cached.isNull()) {
        if (!cleanupRegistered) {
            qAddPostRoutine(forgetAllPictures);
            cleanupRegistered = true;
        }
        cached = draw(index);
    }
    return cached;
}

QPixmap ImageList::draw(int index) const {
    QPixmap pixmap(cellSize_);
    const bool colours = look_ == Look::Colours;
    const QColor fill = colours ? kKingdomColours[index % std::size(kKingdomColours)]
                                : colour_.lighter(index % 2 == 0 ? 100 : 125);
    pixmap.fill(fill);
    QPainter painter(&pixmap);
    painter.setPen(fill.darker(160));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    if (!colours) {
        QFont font = painter.font();
        font.setPixelSize(std::clamp(cellSize_.height() / 3, 8, 16));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(index));
    }
    return pixmap;
}

const std::vector<ImageList>& imageLists() {
    using Look = ImageList::Look;
    static const std::vector<ImageList> lists = {
        {"ArtifactsImageList", {62, 64}, 104, Look::Numbered, {220, 190, 120}},
        {"SkillsImageList", {75, 65}, 15, Look::Numbered, {150, 200, 230}},
        {"MonstersImageList", {95, 95}, 67, Look::Numbered, {200, 170, 150}},
        {"HeroesImageList", {50, 46}, 71, Look::Numbered, {210, 200, 170}},
        {"CastleImageList", {48, 48}, 16, Look::Numbered, {180, 180, 210}},
        {"BarriersImageList", {31, 28}, 8, Look::Numbered, {190, 160, 210}},
        {"VictoryConditionImageList", {16, 16}, 6, Look::Numbered, {150, 220, 150}},
        {"LooseConditionImageList", {16, 16}, 4, Look::Numbered, {230, 150, 150}},
        {"Level1SpellsImageList", {58, 53}, 12, Look::Numbered, {170, 190, 240}},
        {"Level2SpellsImageList", {58, 53}, 11, Look::Numbered, {170, 190, 240}},
        {"Level3SpellsImageList", {58, 53}, 16, Look::Numbered, {170, 190, 240}},
        {"Level4SpellsImageList", {58, 53}, 16, Look::Numbered, {170, 190, 240}},
        {"Level5SpellsImageList", {58, 53}, 10, Look::Numbered, {170, 190, 240}},
        {"PlayerColorsImageList", {16, 16}, 7, Look::Colours, {}},
        {"MapViewHeroesColorsImageList", {12, 12}, 6, Look::Colours, {}},
        {"MapViewCastlesColorsImageList", {16, 16}, 7, Look::Colours, {}},
    };
    return lists;
}

const ImageList& imageList(const QString& name) {
    const std::vector<ImageList>& lists = imageLists();
    const auto found = std::find_if(lists.begin(), lists.end(), [&](const ImageList& l) { return l.name() == name; });
    if (found == lists.end()) throw EditorError("No picture list named " + name.toStdString());
    return *found;
}

}  // namespace z2
