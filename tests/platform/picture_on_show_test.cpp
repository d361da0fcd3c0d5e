/*
 * Checks pictures and icons that a callback makes when their control is first shown. The fixture
 * builds a window with two tab pages and shows it with the first in front, so the controls on the
 * other page exist but are still hidden. A test hands a control its callback, may bring the hidden
 * page forward with showBehind(), and reads from the draws counter how often the callback ran.
 */
#include "platform/picture_control.h"
#include "platform/speed_button.h"
#include "platform/window_builder.h"

#include <QAccessible>
#include <QMainWindow>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace z2 {
namespace {

// A row names its parent in the third column and stands below that parent. The top parent is the
// window itself, under the object name the fixture gives it.
const ControlRow kWindow[] = {
    {"Pages", Kind::PageControl, "Window", {0, 0, 400, 300}, 0, ""},
    {"Shown", Kind::TabSheet, "Pages", {}, 0, "Shown"},
    {"Behind", Kind::TabSheet, "Pages", {}, 0, "Behind"},
    {"Box", Kind::ScrollBox, "Behind", {0, 0, 300, 200}, 0, ""},
    {"Picture", Kind::Image, "Box", {3, 8, 45, 41}, 0, ""},
    {"OnShown", Kind::Image, "Shown", {3, 8, 45, 41}, 0, ""},
    {"Button", Kind::SpeedButton, "Behind", {60, 8, 30, 30}, 0, ""},
};

// A shown window whose second page has not been shown yet.
class PictureOnShow : public ::testing::Test {
protected:
    PictureOnShow() {
        window.setObjectName("Window");
        window.setCentralWidget(new QWidget);
        buildControls(registry, window, kWindow);
        drawn.fill(Qt::red);
        window.show();
    }
    QLabel& picture(const char* name = "Picture") { return registry.get<QLabel>(name); }
    void waitForShow(const char* name = "Picture") {
        // The size is passed ahead of the picture, so the label can be measured before the
        // callback has run. The returned copy shares its data with drawn and so keeps its cache
        // key.
        setPictureOnShow(picture(name), drawn.size(), [this] {
            ++draws;
            return drawn;
        });
    }
    void showBehind() { registry.get<QTabWidget>("Pages").setCurrentWidget(&registry.get<QWidget>("Behind")); }

    QMainWindow window;
    ComponentRegistry registry;
    // The size differs from the 45 by 41 of the image controls, so a check cannot confuse the two.
    QPixmap drawn{20, 18};
    int draws = 0;
};

TEST_F(PictureOnShow, APictureNotShownYetIsDrawnOnceWhenFirstShownAndMeasuresAndReadsAsItWillMeanwhile) {
    waitForShow();
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(picture().pixmap().size(), drawn.size());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&picture());
    ASSERT_TRUE(reader);
    // Qt reports a label as a graphic when it holds a pixmap and as static text otherwise, so the
    // waiting label must already hold one.
    EXPECT_EQ(reader->role(), QAccessible::Graphic);
    ASSERT_TRUE(reader->imageInterface());
    EXPECT_EQ(reader->imageInterface()->imageSize(), drawn.size());

    showBehind();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(picture().pixmap().cacheKey(), drawn.cacheKey());
    registry.get<QTabWidget>("Pages").setCurrentIndex(0);
    showBehind();
    // Hiding and showing the page again must not run the callback a second time.
    EXPECT_EQ(draws, 1);
}

TEST_F(PictureOnShow, AShownPictureIsDrawnAtOnce) {
    waitForShow("OnShown");
    // The control is already in sight, so no later showing would trigger the callback.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(picture("OnShown").pixmap().cacheKey(), drawn.cacheKey());
}

TEST_F(PictureOnShow, APictureSetMeanwhileWins) {
    QPixmap other(20, 18);
    other.fill(Qt::blue);
    // A picture may be set through setPicture() or the label's own setPixmap(); either must cancel
    // the waiting one.
    for (const auto& set : {std::function<void(QLabel&)>([&](QLabel& p) { setPicture(p, other); }),
                            std::function<void(QLabel&)>([&](QLabel& p) { p.setPixmap(other); })}) {
        waitForShow();
        set(picture());
        EXPECT_EQ(shownPicture(picture()).cacheKey(), other.cacheKey());
        showBehind();
        EXPECT_EQ(picture().pixmap().cacheKey(), other.cacheKey());
        // Going back hides the label again, so the second round also starts out of sight.
        registry.get<QTabWidget>("Pages").setCurrentIndex(0);
    }
    EXPECT_EQ(draws, 0);
}

TEST_F(PictureOnShow, TheWaitingPictureIsWhatTheControlShowsAndWhatItsCopyShows) {
    waitForShow();
    EXPECT_EQ(shownPicture(picture()).cacheKey(), drawn.cacheKey());
    auto* copy = qobject_cast<QLabel*>(copyControl(registry, picture(), "Copy", registry.get<QObject>("Box")));
    ASSERT_TRUE(copy);
    // The copy holds the real picture although its page is still hidden.
    EXPECT_EQ(copy->pixmap().cacheKey(), drawn.cacheKey());
}

TEST_F(PictureOnShow, AnAutoSizedPictureTakesItsSizeAtOnce) {
    setAutoSize(picture(), true);
    waitForShow();
    EXPECT_EQ(picture().size(), drawn.size());
}

TEST_F(PictureOnShow, ASpeedButtonTakesItsIconWhenFirstShownUnlessGivenOneMeanwhile) {
    auto& button = registry.get<SpeedButton>("Button");
    button.setIconOnShow([this] {
        ++draws;
        return drawn;
    });
    EXPECT_TRUE(button.icon().isNull());
    showBehind();
    EXPECT_EQ(draws, 1);
    // Images are compared, since an icon may return a pixmap with another cache key.
    EXPECT_EQ(button.icon().pixmap(drawn.size()).toImage(), drawn.toImage());

    registry.get<QTabWidget>("Pages").setCurrentIndex(0);
    button.setIconOnShow([this] {
        ++draws;
        return drawn;
    });
    QPixmap other(20, 18);
    other.fill(Qt::blue);
    button.setIcon(other);
    showBehind();
    // The count is still 1 from the first showing: setIcon() cancelled the second callback.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(button.icon().pixmap(other.size()).toImage(), other.toImage());
}

}  // namespace
}  // namespace z2
