/*
 * Tests copying a control under a new name, and the picture and rename functions that go with it.
 * The fixture builds a window from the kWindow table, with the sources in a scroll box on the tab
 * that is not in front. copy() adds the copy to that same box and to the registry with its
 * source's properties, but visibility is a separate step: showCopy applies the source's own
 * setting afterwards, unless the copy was shown or hidden in between. The last two tests use the
 * same controls for setPicture and rename.
 */
#include "platform/font_style.h"
#include "platform/hints.h"
#include "platform/picture_control.h"
#include "platform/scroll_box.h"
#include "platform/window_builder.h"
#include "savegame/errors.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace z2 {
namespace {

// The third column names the parent, and a parent in the table stands above the rows that use it.
// The order is also the registry's order: Picture is row 4 counted from 0, which the rename test
// reads with at(4). The number after the rectangle is the tag, 996 for Picture.
const ControlRow kWindow[] = {
    {"Pages", Kind::PageControl, "Window", {0, 0, 400, 300}, 0, ""},
    {"Shown", Kind::TabSheet, "Pages", {}, 0, "Shown"},
    {"Behind", Kind::TabSheet, "Pages", {}, 0, "Behind"},
    {"Box", Kind::ScrollBox, "Behind", {0, 0, 300, 200}, 0, ""},
    {"Picture", Kind::Image, "Box", {3, 8, 45, 41}, 996, ""},
    {"Caption", Kind::Label, "Box", {53, 8, 90, 13}, 997, "Caption"},
    {"Frame", Kind::Bevel, "Box", {0, 255, 476, 3}, 998, ""},
    {"Menu", Kind::PopupMenu, "", {}, 0, ""},
};

class ControlCopy : public ::testing::Test {
protected:
    ControlCopy() {
        // The first row gives "Window" as its parent, so the name is set before the table is
        // built.
        window.setObjectName("Window");
        window.setCentralWidget(new QWidget);
        buildControls(registry, window, kWindow);
    }
    // The parent passed is the scroll box itself, yet the copy ends up on the widget inside it,
    // beside its source.
    QWidget* copy(const char* source, const char* name) {
        return copyControl(registry, registry.get<QWidget>(source), name, registry.get<QObject>("Box"));
    }
    QMainWindow window;
    ComponentRegistry registry;
};

TEST_F(ControlCopy, CopiesThePropertiesOfAPictureAndALabel) {
    auto& picture = registry.get<QLabel>("Picture");
    QPixmap pixmap(45, 41);
    pixmap.fill(Qt::red);
    picture.setPixmap(pixmap);
    picture.setScaledContents(true);
    // The settings here are chosen to differ from what a new label has, so that a property left
    // out of the copy shows up below.
    picture.setAlignment(Qt::AlignCenter);
    setAutoSize(picture, true);
    setHint(picture, "Knight");
    setShowHint(picture, true);
    setHelpContext(&picture, 12);
    auto& caption = registry.get<QLabel>("Caption");
    caption.setAlignment(Qt::AlignRight);
    caption.setWordWrap(true);
    caption.setAutoFillBackground(true);
    setFontStyle(caption, Qt::yellow, true);

    auto* pictureCopy = qobject_cast<QLabel*>(copy("Picture", "PictureCopy"));
    auto* captionCopy = qobject_cast<QLabel*>(copy("Caption", "CaptionCopy"));
    ASSERT_TRUE(pictureCopy && captionCopy);
    EXPECT_EQ(registry.find("PictureCopy"), pictureCopy);
    EXPECT_EQ(registry.kindOf(pictureCopy), Kind::Image);
    EXPECT_EQ(pictureCopy->parentWidget(), registry.get<ScrollBox>("Box").widget());
    EXPECT_EQ(pictureCopy->geometry(), picture.geometry());
    EXPECT_EQ(tagOf(pictureCopy), 996);
    EXPECT_EQ(helpContextOf(pictureCopy), 12);
    // Equal cache keys mean that both labels hold the same pixel data. A pixmap painted anew would
    // have another key even if it looked the same.
    EXPECT_EQ(pictureCopy->pixmap().cacheKey(), picture.pixmap().cacheKey()) << "the picture is shared";
    EXPECT_TRUE(pictureCopy->hasScaledContents());
    EXPECT_EQ(pictureCopy->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(autoSize(*pictureCopy));
    EXPECT_EQ(hint(*pictureCopy), "Knight");
    EXPECT_TRUE(showsHint(*pictureCopy));
    // No accessible name was set by hand: it comes from the hint.
    EXPECT_EQ(pictureCopy->accessibleName(), "Knight");

    EXPECT_EQ(captionCopy->text(), "Caption");
    EXPECT_EQ(captionCopy->alignment(), Qt::AlignRight);
    EXPECT_TRUE(captionCopy->wordWrap());
    EXPECT_TRUE(captionCopy->autoFillBackground());
    EXPECT_TRUE(captionCopy->font().bold());
    EXPECT_EQ(fontColour(*captionCopy), QColor(Qt::yellow));
    // The caption's hint was never switched on, so this also shows that nothing is carried over
    // from the picture copied before it.
    EXPECT_FALSE(showsHint(*captionCopy));
}

TEST_F(ControlCopy, CopiesABevelsShapeAndStyle) {
    auto& frame = registry.get<QFrame>("Frame");
    frame.setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* frameCopy = qobject_cast<QFrame*>(copy("Frame", "FrameCopy"));
    ASSERT_TRUE(frameCopy);
    EXPECT_EQ(frameCopy->frameStyle(), QFrame::Panel | QFrame::Raised);
}

// The copies stand on a tab that is not shown, in a window not yet shown: each
// takes its source's own setting, not whether the source shows now.
TEST_F(ControlCopy, TakesTheSourcesOwnVisibilityWhenShownUnlessShownOrHiddenSince) {
    // The one source hidden by its own setting. Picture is out of sight too, but only because its
    // tab and window are not shown.
    registry.get<QWidget>("Frame").hide();
    QWidget* pictureCopy = copy("Picture", "PictureCopy");
    QWidget* frameCopy = copy("Frame", "FrameCopy");
    QWidget* hiddenCopy = copy("Picture", "HiddenCopy");
    QWidget* shownCopy = copy("Frame", "ShownCopy");
    // These two go against their sources before showCopy runs: Picture is shown but its copy is
    // hidden, Frame is hidden but its copy is shown. showCopy has to leave both as they are.
    hiddenCopy->hide();
    shownCopy->show();
    showCopy(*pictureCopy, registry.get<QWidget>("Picture"));
    showCopy(*frameCopy, registry.get<QWidget>("Frame"));
    showCopy(*hiddenCopy, registry.get<QWidget>("Picture"));
    showCopy(*shownCopy, registry.get<QWidget>("Frame"));
    EXPECT_FALSE(pictureCopy->isHidden());
    EXPECT_TRUE(frameCopy->isHidden());
    EXPECT_TRUE(hiddenCopy->isHidden());
    EXPECT_FALSE(shownCopy->isHidden());
    window.show();
    // Index 1 is the tab with the scroll box, so the settings checked above now become what the
    // user sees.
    registry.get<QTabWidget>("Pages").setCurrentIndex(1);
    EXPECT_TRUE(pictureCopy->isVisible());
    EXPECT_FALSE(frameCopy->isVisible());
    // With the other tab in front, Picture is no longer visible although it is not hidden. A
    // showCopy that asked isVisible() would leave the new copy hidden.
    registry.get<QTabWidget>("Pages").setCurrentIndex(0);
    QWidget* laterCopy = copy("Picture", "LaterCopy");
    showCopy(*laterCopy, registry.get<QWidget>("Picture"));
    EXPECT_FALSE(laterCopy->isHidden()) << "shown on a tab now behind";
}

TEST_F(ControlCopy, CopiesOnlyLabelsImagesAndBevelsUnderAFreeName) {
    EXPECT_THROW(copy("Box", "BoxCopy"), EditorError);
    // The source is of a kind that can be copied, but the name is taken. The line below checks
    // that the label holding it is unharmed.
    EXPECT_THROW(copy("Picture", "Caption"), EditorError);
    EXPECT_EQ(registry.get<QWidget>("Caption").objectName(), "Caption");
}

TEST_F(ControlCopy, AnAutoSizedPictureTakesThePicturesSize) {
    auto& picture = registry.get<QLabel>("Picture");
    setPicture(picture, QPixmap(20, 20));
    // Auto size is off, so the label keeps the 45 x 41 of its table row although the picture is 20
    // x 20.
    EXPECT_EQ(picture.size(), QSize(45, 41));
    setAutoSize(picture, true);
    setPicture(picture, QPixmap(20, 18));
    EXPECT_EQ(picture.size(), QSize(20, 18));
    // An empty picture has no size to take, so the label is cleared but stays at 20 x 18 and does
    // not shrink to nothing.
    setPicture(picture, QPixmap());
    EXPECT_EQ(picture.size(), QSize(20, 18));
    EXPECT_TRUE(picture.pixmap().isNull());
}

TEST_F(ControlCopy, ARenamedComponentIsFoundByItsNewNameOnly) {
    auto* picture = &registry.get<QObject>("Picture");
    registry.rename(picture, "HeroPortrait7ww7");
    EXPECT_EQ(registry.find("HeroPortrait7ww7"), picture);
    EXPECT_EQ(registry.find("Picture"), nullptr);
    EXPECT_EQ(picture->objectName(), "HeroPortrait7ww7");
    // The component keeps its place in the list when it is renamed.
    EXPECT_EQ(registry.at(4).name, "HeroPortrait7ww7");
    // Refused because another component has the name. The old entry must still be found
    // afterwards.
    EXPECT_THROW(registry.rename(picture, "Caption"), EditorError);
    EXPECT_EQ(registry.find("HeroPortrait7ww7"), picture);
}

}  // namespace
}  // namespace z2
