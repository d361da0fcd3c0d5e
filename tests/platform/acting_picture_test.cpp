// Pictures that act on a click or through a popup menu: the same handler for
// the mouse, the keys and a screen reader, the focus that Tab gives them and
// the frame that shows it.
#include "platform/acting_picture.h"

#include "platform/events.h"
#include "platform/popup_menu.h"
#include "tests/accessible_action.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace z2 {
namespace {

// A window holding a name box and a picture of 24 x 24 pixels.
class PictureTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so picture_ already exists. The
    // pixmap has the label's own size and one colour, so a pixel that differs later was drawn over
    // it.
    PictureTest() {
        picture_->setGeometry(40, 0, 24, 24);
        QPixmap red(24, 24);
        red.fill(Qt::red);
        picture_->setPixmap(red);
    }

    // Shown and active, with the focus in the name box.
    void activate() {
        // Only a widget in the active window reports hasFocus(), so the window is shown and
        // activated, and the wait lets the window system answer, before the focus is set.
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        name_->setFocus();
    }

    // Declared first because both children take its address as their parent. It deletes them, so
    // nothing here frees them.
    QWidget window_;
    QLineEdit* name_ = new QLineEdit(&window_);
    QLabel* picture_ = new QLabel(&window_);
};

enum class Press { Mouse, Space, Enter, ReaderPress };

class PictureClick : public PictureTest, public ::testing::WithParamInterface<Press> {};

// Each way of pressing gets its own instance with a fresh picture. mouseClick and keyClick send a
// press and a release, so a count of 1 also shows that the handler does not run for both.
TEST_P(PictureClick, RunsTheClickHandlerOnce) {
    int clicks = 0;
    onPictureClick(*picture_, [&] { ++clicks; });
    switch (GetParam()) {
    case Press::Mouse: QTest::mouseClick(picture_, Qt::LeftButton); break;
    case Press::Space: QTest::keyClick(picture_, Qt::Key_Space); break;
    case Press::Enter: QTest::keyClick(picture_, Qt::Key_Enter); break;
    case Press::ReaderPress: doAccessibleAction(*picture_, QAccessibleActionInterface::pressAction()); break;
    }
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PictureClick,
                         ::testing::Values(Press::Mouse, Press::Space, Press::Enter, Press::ReaderPress));

TEST_F(PictureTest, AHeldKeyAndOtherKeysRunNothingMore) {
    int clicks = 0;
    onPictureClick(*picture_, [&] { ++clicks; });
    QTest::keyClick(picture_, Qt::Key_A);
    // Pressed and not released, so the key counts as held. The A adds nothing, the press adds one,
    // and the repeat below, marked by the last argument of its event, adds nothing: 1 in all.
    QTest::keyPress(picture_, Qt::Key_Space);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QCoreApplication::sendEvent(picture_, &repeated);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PictureTest, TabReachesAnActingPictureAClickDoesNotAndTheFocusShowsAsAFrame) {
    // Taken before the picture acts or has the focus, as the reference for the pixel in the
    // middle.
    const QImage unfocused = picture_->grab().toImage();
    onPictureClick(*picture_, [] {});
    activate();
    // A picture that took the focus on a click would take it from the name box while the user
    // types there.
    QTest::mouseClick(picture_, Qt::LeftButton);
    EXPECT_TRUE(name_->hasFocus());
    QTest::keyClick(name_, Qt::Key_Tab);
    ASSERT_TRUE(picture_->hasFocus());

    const QImage focused = picture_->grab().toImage();
    const QColor frame = picture_->palette().color(QPalette::Highlight);
    // Two corners, the second column from the left and the second row from the bottom: the frame
    // must be at least two pixels wide.
    for (const QPoint edge : {QPoint(0, 0), QPoint(1, 12), QPoint(23, 23), QPoint(12, 22)})
        EXPECT_EQ(focused.pixelColor(edge), frame) << edge.x() << "," << edge.y();
    EXPECT_EQ(focused.pixelColor(12, 12), unfocused.pixelColor(12, 12)) << "the picture shows inside the frame";
}

TEST_F(PictureTest, AReaderReadsAClickablePictureAsAButton) {
    picture_->setAccessibleName("Lord Kilburn");  // naming makes an interface before the picture acts
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(picture_);
    EXPECT_EQ(before->role(), QAccessible::Graphic);

    onPictureClick(*picture_, [] {});
    // Qt caches one interface per object, so this fails if the answer given before the picture had
    // its handler still stands.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(picture_);
    EXPECT_EQ(node->role(), QAccessible::Button);
    EXPECT_EQ(node->text(QAccessible::Name), "Lord Kilburn");
    EXPECT_TRUE(node->state().focusable);
    EXPECT_TRUE(accessibleActions(*picture_).contains(QAccessibleActionInterface::pressAction()));
    picture_->setEnabled(false);
    EXPECT_FALSE(accessibleActions(*picture_).contains(QAccessibleActionInterface::pressAction()));

    // No accessible name is set here, so the label's own text has to serve as the button's name.
    auto* mail = new QLabel("someone@example.org", &window_);
    onPictureClick(*mail, [] {});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(mail)->text(QAccessible::Name), "someone@example.org");
}

TEST_F(PictureTest, APictureWithAMenuOpensItForTheKeysAndAReaderButIsNoButton) {
    QMenu menu;
    setPopupMenu(*picture_, &menu);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(picture_);
    EXPECT_EQ(node->role(), QAccessible::Graphic);
    EXPECT_TRUE(node->state().hasPopup);
    EXPECT_EQ(picture_->focusPolicy(), Qt::TabFocus);
    EXPECT_FALSE(accessibleActions(*picture_).contains(QAccessibleActionInterface::pressAction()));
    // Space is a press, and this picture has no click handler. Its menu must stay closed until it
    // is asked for by the menu action.
    QTest::keyClick(picture_, Qt::Key_Space);
    EXPECT_FALSE(menu.isVisible());

    doAccessibleAction(*picture_, QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(popupComponent(menu), picture_);
    menu.hide();

    // Without its menu it acts no more.
    setPopupMenu(*picture_, nullptr);
    EXPECT_EQ(picture_->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(accessibleActions(*picture_).contains(QAccessibleActionInterface::showMenuAction()));
    // The interface fetched before the menu was taken away is asked again, so its state has to
    // follow the picture and not be fixed when it is made.
    EXPECT_FALSE(node->state().hasPopup);
}

}  // namespace
}  // namespace z2
