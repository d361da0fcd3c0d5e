#include "platform/image_list.h"
#include "platform/picture_combo_box.h"
#include "platform/error_guard.h"

#include "savegame/errors.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace z2 {
namespace {

TEST(ImageList, TheNamedListsHaveTheirCellSizesAndCounts) {
    struct Expected {
        const char* name;
        QSize cell;
        int count;
    };
    const Expected expected[] = {
        {"ArtifactsImageList", {62, 64}, 104},       {"SkillsImageList", {75, 65}, 15},
        {"MonstersImageList", {95, 95}, 67},         {"HeroesImageList", {50, 46}, 71},
        {"PlayerColorsImageList", {16, 16}, 7},      {"CastleImageList", {48, 48}, 16},
        {"BarriersImageList", {31, 28}, 8},          {"VictoryConditionImageList", {16, 16}, 6},
        {"LooseConditionImageList", {16, 16}, 4},    {"Level1SpellsImageList", {58, 53}, 12},
        {"Level2SpellsImageList", {58, 53}, 11},     {"Level3SpellsImageList", {58, 53}, 16},
        {"Level4SpellsImageList", {58, 53}, 16},     {"Level5SpellsImageList", {58, 53}, 10},
        {"MapViewHeroesColorsImageList", {12, 12}, 6}, {"MapViewCastlesColorsImageList", {16, 16}, 7},
    };
    EXPECT_EQ(imageLists().size(), std::size(expected));
    for (const Expected& e : expected) {
        const ImageList& list = imageList(e.name);
        EXPECT_EQ(list.cellSize(), e.cell) << e.name;
        EXPECT_EQ(list.count(), e.count) << e.name;
        EXPECT_EQ(list.picture(e.count - 1).size(), e.cell) << e.name;
    }
    EXPECT_THROW(imageList("NoSuchImageList"), EditorError);
}

TEST(ImageList, APictureOutsideTheListIsEmpty) {
    const ImageList& colours = imageList("PlayerColorsImageList");
    EXPECT_TRUE(colours.picture(7).isNull());
    EXPECT_TRUE(colours.picture(-1).isNull());
    EXPECT_FALSE(colours.contains(255));
}

TEST(ImageList, PicturesAreDrawnOnceAndShared) {
    const ImageList& monsters = imageList("MonstersImageList");
    const QPixmap first = monsters.picture(12);
    EXPECT_EQ(monsters.picture(12).cacheKey(), first.cacheKey());
    EXPECT_NE(monsters.picture(13).toImage(), first.toImage());
}

TEST(ImageList, KingdomColoursDiffer) {
    const ImageList& colours = imageList("PlayerColorsImageList");
    const QColor blue = colours.picture(0).toImage().pixelColor(8, 8);
    const QColor red = colours.picture(2).toImage().pixelColor(8, 8);
    EXPECT_NE(blue, red);
}

struct Painted {
    int index;
    QRect rect;
    bool selected;
};

TEST(PictureComboBox, TheClosedBoxPaintsTheSelectedItemThroughTheHandler) {
    PictureComboBox box;
    box.resize(90, 70);
    box.setItemHeight(64);
    for (int i = 0; i < 5; ++i) box.addItem("");
    std::vector<Painted> painted;
    box.setDrawItem([&](ItemCanvas& canvas) {
        painted.push_back({canvas.index, canvas.rect, canvas.selected});
        canvas.brush = Qt::white;
        canvas.fill();
        canvas.drawPicture(imageList("ArtifactsImageList").picture(canvas.index), canvas.rect.topLeft());
    });
    box.setCurrentIndex(3);

    const QImage shown = box.grab().toImage();

    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back().index, 3);
    EXPECT_TRUE(box.rect().contains(painted.back().rect));
    const QPoint inside = painted.back().rect.topLeft() + QPoint(10, 10);
    EXPECT_EQ(shown.pixelColor(inside), imageList("ArtifactsImageList").picture(3).toImage().pixelColor(10, 10));
}

TEST(PictureComboBox, ListItemsHaveTheFixedHeightAndTheirSelection) {
    PictureComboBox box;
    box.setItemHeight(95);
    box.addItems({"", ""});
    std::vector<Painted> painted;
    box.setDrawItem([&](ItemCanvas& canvas) { painted.push_back({canvas.index, canvas.rect, canvas.selected}); });
    QStyleOptionViewItem option;
    option.rect = QRect(0, 95, 100, 95);
    option.state = QStyle::State_Selected;
    QImage surface(100, 200, QImage::Format_ARGB32);
    QPainter painter(&surface);

    box.itemDelegate()->paint(&painter, option, box.model()->index(1, 0));

    EXPECT_EQ(box.itemDelegate()->sizeHint(option, box.model()->index(0, 0)).height(), 95);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].index, 1);
    EXPECT_EQ(painted[0].rect, option.rect);
    EXPECT_TRUE(painted[0].selected);
}

TEST(PictureComboBox, AFailingHandlerIsReportedOnceAfterThePainting) {
    int reports = 0;
    setErrorHandler([&](const std::exception&) { ++reports; });
    PictureComboBox box;
    box.resize(90, 30);
    box.addItem("");
    box.setCurrentIndex(0);
    box.setDrawItem([](ItemCanvas&) { throw RangeError("hero index 60"); });

    box.grab();
    box.grab();
    EXPECT_EQ(reports, 0);
    QCoreApplication::processEvents();
    box.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1);
    setErrorHandler({});
}

}  // namespace
}  // namespace z2
