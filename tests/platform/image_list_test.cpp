/*
 * Checks the named picture lists, then the combo box that paints its items through a handler. The
 * list tests fetch a list by name with imageList() and look at sizes, labels, cache keys and
 * pixels; textBounds() finds letters by their darkness. The combo box tests record what the
 * handler is given and compare it, or the grabbed pixels, with what was set up. The picture
 * language and the error handler outlive a single test, so the tests that change them put them
 * back at the end.
 */
#include "platform/image_list.h"
#include "platform/picture_combo_box.h"
#include "platform/error_guard.h"

#include "savegame/errors.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>

#include <algorithm>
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
        {"HeroTypeList", {50, 46}, 6},               {"PrimarySkillsImageList", {64, 24}, 4},
        {"HeroMarksImageList", {20, 20}, 4},         {"FormationImageList", {30, 20}, 2},
        {"PlayerColorsImageList", {16, 16}, 7},      {"CastleImageList", {48, 48}, 16},
        {"BarriersImageList", {31, 28}, 8},          {"VictoryConditionImageList", {16, 16}, 6},
        {"LooseConditionImageList", {16, 16}, 4},    {"Level1SpellsImageList", {58, 53}, 12},
        {"Level2SpellsImageList", {58, 53}, 11},     {"Level3SpellsImageList", {58, 53}, 16},
        {"Level4SpellsImageList", {58, 53}, 16},     {"Level5SpellsImageList", {58, 53}, 10},
        {"MapViewHeroesColorsImageList", {12, 12}, 6}, {"MapViewCastlesColorsImageList", {16, 16}, 7},
        {"ResourcesPageImageList", {40, 32}, 19},    {"SphinxImageList", {52, 44}, 1},
        {"MapViewGrailImageList", {18, 18}, 1},
    };
    // The names in the table are distinct, so an equal size together with a successful lookup of
    // each name means a list added elsewhere must get a row here too.
    EXPECT_EQ(imageLists().size(), std::size(expected));
    for (const Expected& e : expected) {
        const ImageList& list = imageList(e.name);
        EXPECT_EQ(list.cellSize(), e.cell) << e.name;
        EXPECT_EQ(list.count(), e.count) << e.name;
        // The last valid index is count - 1, for example 103 of 104 artifacts. That item has no
        // name, yet its picture must still fill a whole 62 by 64 cell.
        EXPECT_EQ(list.picture(e.count - 1).size(), e.cell) << e.name;
    }
    // An unknown name throws, unlike an index outside a list, which gives a null picture.
    EXPECT_THROW(imageList("NoSuchImageList"), EditorError);
}

TEST(ImageList, APictureOutsideTheListIsEmpty) {
    const ImageList& colours = imageList("PlayerColorsImageList");
    // Seven colours have the indexes 0 to 6, so 7 is the first one past the end.
    EXPECT_TRUE(colours.picture(7).isNull());
    EXPECT_TRUE(colours.picture(-1).isNull());
    EXPECT_FALSE(colours.contains(255));
}

TEST(ImageList, PicturesAreDrawnOnceAndShared) {
    const ImageList& monsters = imageList("MonstersImageList");
    const QPixmap first = monsters.picture(12);
    // Equal cache keys mean the same pixmap was handed out again, not a second one drawn alike.
    // The next check compares images instead, because different keys would not prove that two
    // monsters look different.
    EXPECT_EQ(monsters.picture(12).cacheKey(), first.cacheKey());
    EXPECT_NE(monsters.picture(13).toImage(), first.toImage());
}

TEST(ImageList, KingdomColoursDiffer) {
    const ImageList& colours = imageList("PlayerColorsImageList");
    // The point (8, 8) is in the middle of the 16 by 16 cell, away from its edges.
    const QColor blue = colours.picture(0).toImage().pixelColor(8, 8);
    const QColor red = colours.picture(2).toImage().pixelColor(8, 8);
    EXPECT_NE(blue, red);
}

// The smallest rectangle holding every dark pixel of the picture.
QRect textBounds(const QPixmap& picture) {
    const QImage image = picture.toImage();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A fully transparent pixel can read as black, so alpha is tested as well as grey.
            // Uniting with a null rectangle yields the other one, so the first dark pixel starts
            // the bounds: dark pixels at (3, 4) and (10, 6) give a rectangle at (3, 4), 8 wide and
            // 3 high. With no dark pixel the result stays null.
            if (qGray(image.pixel(x, y)) < 80 && qAlpha(image.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// This tells that something dark is drawn, not which letters; the names themselves are checked
// through label().
bool showsText(const QPixmap& picture) { return !textBounds(picture).isEmpty(); }

struct ListItem {
    const char* list;
    int index;
};

TEST(ImageList, NeighbouringItemsShowTheirOwnNames) {
    const struct {
        ListItem item;
        const char* name;
    } cases[] = {
        {{"ArtifactsImageList", 0}, "Ultimate Book Of Knowledge"}, {{"ArtifactsImageList", 86}, "Spell Scroll"},
        {{"SkillsImageList", 1}, "Pathfinding"},                   {{"SkillsImageList", 14}, "Estates"},
        {{"MonstersImageList", 0}, "Peasant"},                     {{"MonstersImageList", 65}, "Water Elemental"},
        {{"HeroTypeList", 0}, "Knight"},                           {{"HeroTypeList", 5}, "Necromancer"},
        {{"HeroesImageList", 7}, "7"},                             {{"BarriersImageList", 0}, "Aqua Barrier"},
        {{"BarriersImageList", 7}, "Red Barrier"},
    };
    for (const auto& c : cases) {
        const ImageList& list = imageList(c.item.list);
        EXPECT_EQ(list.label(c.item.index), c.name) << c.item.list;
        const QPixmap picture = list.picture(c.item.index);
        EXPECT_TRUE(showsText(picture)) << c.item.list << " " << c.item.index;
        // The neighbour is the item before, or item 1 when the index is 0, so it stays in range at
        // both ends: 14 is compared with 13, and 0 with 1.
        EXPECT_NE(picture.toImage(), list.picture(c.item.index + (c.item.index == 0 ? 1 : -1)).toImage())
            << c.item.list << " " << c.item.index;
    }
}

TEST(ImageList, AnItemThatStandsForNothingIsAnEmptyCell) {
    // These indexes lie inside their lists, so each has a picture, but an empty label and no
    // letters.
    const ListItem empty[] = {
        {"ArtifactsImageList", 82}, {"ArtifactsImageList", 85}, {"ArtifactsImageList", 103},
        {"SkillsImageList", 0},     {"MonstersImageList", 66},
    };
    for (const ListItem& item : empty) {
        const ImageList& list = imageList(item.list);
        const QPixmap picture = list.picture(item.index);
        EXPECT_EQ(list.label(item.index), "") << item.list << " " << item.index;
        EXPECT_FALSE(showsText(picture)) << item.list << " " << item.index;
        // Lacking a name is not enough: near the corner, the empty cell must also have another
        // colour than item 1 of the same list.
        EXPECT_NE(picture.toImage().pixelColor(1, 1), list.picture(1).toImage().pixelColor(1, 1)) << item.list;
    }
}

TEST(ImageList, AMonsterIsDrawnInTheLeft75PixelsAndTransparentBeyond) {
    const ImageList& monsters = imageList("MonstersImageList");
    // Item 66 is the empty cell of this list, so the split at column 75 is checked with and
    // without a name.
    for (int id : {4, 66}) {
        const QImage image = monsters.picture(id).toImage();
        // Column 74 and row 94 are the last of the drawn part, which must be opaque right up to
        // its edge.
        EXPECT_EQ(image.pixelColor(74, 94).alpha(), 255) << id;
        for (int y = 0; y < 95; y += 5) {
            // Every fifth row is sampled over all of columns 75 to 94. The ASSERT ends the test at
            // the first wrong pixel, where an EXPECT could print hundreds of messages.
            for (int x = 75; x < 95; ++x) ASSERT_EQ(image.pixelColor(x, y).alpha(), 0) << id << " " << x << "," << y;
        }
    }
}

// A name that does not fit spills over the frame; the two outer rings of pixels
// of the drawn part must stay clear of letters.
TEST(ImageList, EveryNameFitsInsideItsCell) {
    for (int lang : {0, 1}) {
        // The language has to be set before the pictures are fetched, since the same name can take
        // a different width in each.
        setPictureLanguage(lang);
        for (const char* name : {"ArtifactsImageList", "SkillsImageList", "MonstersImageList", "HeroTypeList",
                                 "Level1SpellsImageList", "Level2SpellsImageList", "Level3SpellsImageList",
                                 "Level4SpellsImageList", "Level5SpellsImageList", "BarriersImageList",
                                 "SphinxImageList"}) {
            const ImageList& list = imageList(name);
            const QRect face(0, 0, list.name() == "MonstersImageList" ? 75 : list.cellSize().width(),
                             list.cellSize().height());
            for (int i = 0; i < list.count(); ++i) {
                const QPixmap picture = list.picture(i);
                // For a monster the face is 75 by 95, so letters may cover columns 2 to 72 and
                // rows 2 to 92.
                const QRect inside = face.adjusted(2, 2, -2, -2);
                // QRect::contains() is false for a null rectangle. A named item without any dark
                // pixel therefore fails, and an empty cell passes through its empty label.
                EXPECT_TRUE(inside.contains(textBounds(picture)) || list.label(i).isEmpty())
                    << name << " " << i << " " << list.label(i).toStdString() << " in language " << lang;
            }
        }
    }
    // The language test further down takes its first picture before it sets language 0 and expects
    // the same one afterwards, so language 0 must be in force when this test ends.
    setPictureLanguage(0);
}

TEST(ImageList, AGuildLevelListShowsTheSpellsOfThatLevel) {
    // The first and last index of each level are used, so a spell missing or shifted into another
    // level shows at one of the ends.
    const struct {
        const char* list;
        int index;
        const char* spell;
    } cases[] = {
        {"Level1SpellsImageList", 0, "Cure"},           {"Level1SpellsImageList", 11, "View Resources"},
        {"Level2SpellsImageList", 0, "Lightning Bolt"}, {"Level2SpellsImageList", 10, "Haunt"},
        {"Level3SpellsImageList", 0, "Fireball"},       {"Level3SpellsImageList", 15, "Identify Hero"},
        {"Level4SpellsImageList", 0, "Fireblast"},      {"Level4SpellsImageList", 15, "Set Water Guard"},
        {"Level5SpellsImageList", 0, "Resurrect True"}, {"Level5SpellsImageList", 9, "Town Portal"},
    };
    for (const auto& c : cases) EXPECT_EQ(imageList(c.list).label(c.index), c.spell) << c.list << " " << c.index;
}

TEST(ImageList, ALanguageChangeRedrawsTheListsThatFollowTheLanguage) {
    // Both references are taken before the language changes and must go on working afterwards,
    // giving the new pictures.
    const ImageList& artifacts = imageList("ArtifactsImageList");
    const ImageList& monsters = imageList("MonstersImageList");
    const QPixmap russian = artifacts.picture(30);
    const qint64 monster = monsters.picture(30).cacheKey();

    setPictureLanguage(0);
    // Setting the language already in force must not discard the pictures drawn so far.
    EXPECT_EQ(artifacts.picture(30).cacheKey(), russian.cacheKey());
    setPictureLanguage(1);
    const QPixmap english = artifacts.picture(30);
    EXPECT_NE(english.cacheKey(), russian.cacheKey());
    EXPECT_EQ(artifacts.picture(30).cacheKey(), english.cacheKey());
    EXPECT_EQ(artifacts.label(30), "Endless Sack Of Gold");
    // The monster list does not follow the language, so its picture survives the change.
    EXPECT_EQ(monsters.picture(30).cacheKey(), monster);
    EXPECT_THROW(setPictureLanguage(2), RangeError);
    EXPECT_THROW(setPictureLanguage(-1), RangeError);
    setPictureLanguage(0);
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

    // Grabbing paints the box at once, without showing it, so the handler has run by the next
    // line.
    const QImage shown = box.grab().toImage();

    ASSERT_FALSE(painted.empty());
    // The number of paints is left open; the latest one is what the checks look at.
    EXPECT_EQ(painted.back().index, 3);
    EXPECT_TRUE(box.rect().contains(painted.back().rect));
    // The handler puts the picture at the top left of its rectangle, so the same offset of (10,
    // 10) must find the same colour in the box and in the picture.
    const QPoint inside = painted.back().rect.topLeft() + QPoint(10, 10);
    EXPECT_EQ(shown.pixelColor(inside), imageList("ArtifactsImageList").picture(3).toImage().pixelColor(10, 10));
}

TEST(PictureComboBox, ListItemsHaveTheFixedHeightAndTheirSelection) {
    PictureComboBox box;
    box.setItemHeight(95);
    box.addItems({"", ""});
    // The box makes its open list when it is first shown.
    box.show();
    std::vector<Painted> painted;
    box.setDrawItem([&](ItemCanvas& canvas) { painted.push_back({canvas.index, canvas.rect, canvas.selected}); });
    QStyleOptionViewItem option;
    // This is where the second row lies when each row is 95 high: its top is 1 * 95.
    option.rect = QRect(0, 95, 100, 95);
    option.state = QStyle::State_Selected;
    QImage surface(100, 200, QImage::Format_ARGB32);
    QPainter painter(&surface);

    // Calling the delegate directly paints one item with a known rectangle and state, which is why
    // exactly one record is expected.
    box.itemDelegate()->paint(&painter, option, box.model()->index(1, 0));

    EXPECT_EQ(box.itemDelegate()->sizeHint(option, box.model()->index(0, 0)).height(), 95);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0].index, 1);
    EXPECT_EQ(painted[0].rect, option.rect);
    EXPECT_TRUE(painted[0].selected);
}

// Fusion, the offscreen style, opens a plain list as a menu of all its items
// over the box; a picture list still opens as a list of maxVisibleItems()
// items that scrolls, each painted by the handler.
TEST(PictureComboBox, TheOpenListShowsItsVisibleItemsAndScrollsWhateverTheStyle) {
    QComboBox plain;
    QStyleOptionComboBox plainOption;
    plainOption.initFrom(&plain);
    plainOption.editable = false;
    // Without this hint from the style, the rest would not show that a picture list overrides it.
    ASSERT_TRUE(plain.style()->styleHint(QStyle::SH_ComboBox_Popup, &plainOption, &plain));

    QWidget window;
    window.resize(200, 300);
    auto* box = new PictureComboBox(&window);
    box->setGeometry(10, 10, 90, 24);
    box->setItemHeight(20);
    box->setMaxVisibleItems(3);
    for (int i = 0; i < 10; ++i) box->addItem("");
    // Indexes 0 to 9 give the hues 0 to 324 in steps of 36, so a pixel's colour tells which item
    // was painted there.
    const auto colourOf = [](int index) { return QColor::fromHsv(36 * index, 255, 255); };
    std::vector<int> painted;
    box->setDrawItem([&](ItemCanvas& canvas) {
        painted.push_back(canvas.index);
        canvas.brush = colourOf(canvas.index);
        canvas.fill();
    });
    window.show();
    box->showPopup();
    QCoreApplication::processEvents();

    QAbstractItemView& list = *box->view();
    ASSERT_TRUE(list.window()->isVisible());
    EXPECT_EQ(list.viewport()->height(), 3 * 20);
    // Ten rows of 20 need 200 pixels and the viewport has 60, so there must be something to
    // scroll.
    EXPECT_GT(list.verticalScrollBar()->maximum(), 0);
    // Item 7 is the last that can stand at the top, with 8 and 9 below it.
    for (const int first : {0, 7}) {
        list.scrollTo(box->model()->index(first, 0), QAbstractItemView::PositionAtTop);
        // Clearing first makes the search below count just the painting done by this grab.
        painted.clear();
        const QImage shown = list.viewport()->grab().toImage();
        for (int row = 0; row < 3; ++row) {
            EXPECT_NE(std::find(painted.begin(), painted.end(), first + row), painted.end()) << first + row;
            // The middle of each row is read, at y 10, 30 and 50. Comparing rgb() matters because
            // QColor treats an HSV colour and an RGB colour as unequal even when they look the
            // same.
            EXPECT_EQ(shown.pixelColor(40, 20 * row + 10).rgb(), colourOf(first + row).rgb()) << first + row;
        }
    }
    box->hidePopup();
}

// The open list is made when the box is first shown; one made while the box
// is disabled is disabled with it and follows it from then on.
TEST(PictureComboBox, AListFirstShownWhileDisabledFollowsTheBox) {
    PictureComboBox box;
    box.addItems({"", ""});
    box.setEnabled(false);
    EXPECT_FALSE(box.hasList());
    box.show();
    ASSERT_TRUE(box.hasList());
    EXPECT_FALSE(box.view()->isEnabled());
    box.setEnabled(true);
    EXPECT_TRUE(box.view()->isEnabled());
    // Disabling again checks that the list follows the box in both directions, not just on the
    // first change.
    box.setEnabled(false);
    EXPECT_FALSE(box.view()->isEnabled());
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
    // Both paints have failed by now, but the report waits for the event loop, so that the error
    // handler does not run in the middle of painting.
    EXPECT_EQ(reports, 0);
    QCoreApplication::processEvents();
    // A further failure after the report was delivered must not add a second one.
    box.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1);
    // The handler refers to the local counter, so it must be removed before this function returns.
    setErrorHandler({});
}

}  // namespace
}  // namespace z2
