// The items of the hero, castle, tavern and picture lists as they are
// painted, rendered offscreen into an image.
#include "tests/editors/page_fixture.h"

#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/picture_combo_box.h"
#include "savegame/ids.h"
#include "tests/fixtures/castle_save.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>

namespace z2 {
namespace {

constexpr std::uint8_t Nomad = 12, Drifter = 13;  // heroes of no kingdom and of a kingdom outside the six
constexpr int Kiev = 0, Ashvale = 3;              // castle items
// The background of a selected item in the hero and castle lists; the picture lists use white
// instead.
const QColor Grey{128, 128, 128};

// Paints list items straight into images and compares single pixels, so no list has to be dropped
// down on screen.
class SelectorDrawing : public PageTest {
protected:
    void SetUp() override {
        SaveBuilder save = fixtures::castleSave();
        // Nomad is the valid case without an owner. Drifter carries two values out of range,
        // kingdom 9 and portrait 200, to see how painting copes with them.
        save.hero(Nomad).text(hero::HeroNameText, "Nomad").set(hero::OwnerKingdom, NoKingdom).set(hero::PortraitIndex, 12);
        save.hero(Drifter).text(hero::HeroNameText, "Drifter").set(hero::OwnerKingdom, 9).set(hero::PortraitIndex, 200);
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        read(save);
        // With the box checked, heroes could be left out of the list, and findText would then
        // return -1 for them.
        control<QCheckBox>("OnlyVisible").setChecked(false);  // every hero listed
    }

    PictureComboBox& list(const char* name) { return control<PictureComboBox>(name); }

    // Item `index` painted into an image of the item's size.
    static QImage render(PictureComboBox& box, int index, bool selected) {
        // Magenta belongs to no expected background, so any spot that paintItem leaves untouched
        // makes a check for a plain area fail.
        QImage image(box.width(), box.itemHeight(), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        box.paintItem(painter, index, image.rect(), selected, false);
        return image;
    }
    // Expected colours come from the image list itself, so the tests hold no copied colour values
    // and notice a wrong picture index or offset.
    static QColor pictureColour(const char* list, int picture, QPoint at) {
        return imageList(QString::fromLatin1(list)).picture(picture).toImage().pixelColor(at);
    }
    // Whether the columns from..to-1 hold only `background`.
    static bool plain(const QImage& image, int from, int to, const QColor& background, int top = 0) {
        // Rows run from top to the bottom edge, and column `to` is excluded. An empty range counts
        // as plain.
        for (int x = from; x < to; ++x)
            for (int y = top; y < image.height(); ++y)
                if (image.pixelColor(x, y) != background) return false;
        return true;
    }
    int heroItem(const char* name) { return list("HeroNameBox").findText(name); }
};

TEST_F(SelectorDrawing, AHeroItemShowsFlagPortraitAndNameAtTheirOffsets) {
    PictureComboBox& heroes = list("HeroNameBox");
    const QColor base = heroes.palette().color(QPalette::Base);
    // One hero with an owner and one without: the flag's place stays empty for Nomad, yet portrait
    // and name must not move left.
    const struct {
        const char* name;
        int portrait;
        std::optional<int> flag;  // colour picture; none for no kingdom
    } cases[] = {{"Thundax", 7, 1}, {"Nomad", 12, std::nullopt}};
    for (const auto& c : cases) {
        // The probe at (8, 23) is the flag's own pixel (8, 8), as 23 - 15 = 8. A flag 16 pixels
        // high ends at row 30, which is why the next check starts at 31.
        const QImage item = render(heroes, heroItem(c.name), false);
        // The flag at (0, 15): half the portrait height less half the flag's.
        EXPECT_EQ(item.pixelColor(8, 23), c.flag ? pictureColour("PlayerColorsImageList", *c.flag, {8, 8}) : base) << c.name;
        EXPECT_TRUE(plain(item, 0, 16, base, 31)) << c.name << ": nothing below the flag";
        // The portrait from x 18 (the flag's width and 2), the name from x 70.
        EXPECT_EQ(item.pixelColor(18 + 25, 30), pictureColour("HeroesImageList", c.portrait, {25, 30})) << c.name;
        EXPECT_TRUE(plain(item, 16, 18, base)) << c.name;
        // The portrait fills columns 18 to 67, 50 pixels, and two empty columns follow before the
        // name.
        EXPECT_TRUE(plain(item, 68, 70, base)) << c.name;
        EXPECT_FALSE(plain(item, 70, 90, base)) << c.name << ": the name";
        // The copy cuts out rows 0 to 14 right of column 70 and renumbers its columns from 0,
        // hence the range 0 to 60.
        EXPECT_TRUE(plain(QImage(item.copy(70, 0, 60, 15)), 0, 60, base)) << c.name << ": the name starts at y 15";
    }
    // Columns 17 and 69 lie in the gaps beside the portrait, where only the selection colour can
    // show.
    const QImage chosen = render(heroes, heroItem("Thundax"), true);
    EXPECT_EQ(chosen.pixelColor(17, 2), Grey);
    EXPECT_EQ(chosen.pixelColor(69, 2), Grey);
}

TEST_F(SelectorDrawing, ACastleItemFlagsOnlyAnOwnedCastleAndItsNameStartsAt20) {
    PictureComboBox& castles = list("CastleNameBox");
    const QColor base = castles.palette().color(QPalette::Base);
    const QImage kiev = render(castles, Kiev, false);
    // Pixel (8, 8) of the item equals pixel (8, 8) of the picture, so the flag sits at the item's
    // top left corner.
    EXPECT_EQ(kiev.pixelColor(8, 8), pictureColour("PlayerColorsImageList", 0, {8, 8}));
    const QImage neutral = render(castles, Ashvale, false);
    // The space for the flag is kept even without one, so names line up at x 20.
    EXPECT_TRUE(plain(neutral, 0, 20, base)) << "no flag";
    EXPECT_FALSE(plain(neutral, 20, 40, base)) << "the name";
    EXPECT_EQ(render(castles, Ashvale, true).pixelColor(18, 2), Grey);
}

TEST_F(SelectorDrawing, APictureListPaintsItsChosenItemOnWhiteAndABadPictureAsNothing) {
    PictureComboBox& art = list("Art1");
    const QImage chosen = render(art, 5, true);
    // Unlike the hero and castle lists, a chosen picture item is not greyed.
    EXPECT_EQ(chosen.pixelColor(80, 10), QColor(Qt::white)) << "beside the picture";
    EXPECT_EQ(chosen.pixelColor(30, 30), pictureColour("ArtifactsImageList", 5, {30, 30}));
    // An index without a picture must still clear the full width to white instead of leaving old
    // pixels.
    EXPECT_TRUE(plain(render(art, 104, false), 0, art.width(), Qt::white)) << "no picture 104";
}

TEST_F(SelectorDrawing, ABadKingdomOrPortraitDrawsTheRestAndIsReportedOnceAfterPainting) {
    PictureComboBox& heroes = list("HeroNameBox");
    const QColor base = heroes.palette().color(QPalette::Base);
    const QImage item = render(heroes, heroItem("Drifter"), false);
    EXPECT_TRUE(plain(item, 0, 70, base)) << "no flag of kingdom 9, no portrait 200";
    EXPECT_FALSE(plain(item, 70, 110, base)) << "the name";
    EXPECT_TRUE(prompter.errors().isEmpty()) << "nothing is shown while painting";
    // Painted a second time before any event runs, so the same bad values are met twice and must
    // still give one report.
    render(heroes, heroItem("Drifter"), true);
    // The report is queued during painting, because a dialog opened there could start another
    // paint. Delivering the queue makes it appear now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.errors().size(), 1);
}

TEST_F(SelectorDrawing, ATavernItemShowsThePortraitAndDescribesItsHeroInTheHint) {
    // The tavern lists belong to the castle picked, so this comes before they are read.
    pick("CastleNameBox", Kiev);
    PictureComboBox& tavern = list("TavernaHeroComboBox1");
    ASSERT_GE(tavern.count(), 2);
    // Item 1 goes first and item 0 second, so the hint has to change with each painting and cannot
    // just keep its first text.
    for (int i : {1, 0}) {
        const QImage item = render(tavern, i, false);
        // TavernBoxIndex turns a position in the list into a hero number, which then finds the
        // record holding the portrait.
        const int hero = state.TavernBoxIndex.at(static_cast<std::size_t>(i));
        const std::uint8_t portrait = state.Game.image.get(Heroes.at(static_cast<std::size_t>(hero)) + hero::PortraitIndex);
        EXPECT_EQ(item.pixelColor(25, 23), pictureColour("HeroesImageList", portrait, {25, 23}));
        const QString name = tavern.itemText(i);
        EXPECT_TRUE(hint(tavern).startsWith(name + " - ")) << "the hero painted last: " << name.toStdString();
    }
    EXPECT_TRUE(hint(tavern).contains("\r\nAttack:           ")) << hint(tavern).toStdString();
}

}  // namespace
}  // namespace z2
