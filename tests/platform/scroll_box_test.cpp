/*
 * Shows a small ScrollBox and resizes its inner area to check the scroll bars' ranges, the
 * replacement of the area and scrolling by focus. The bars follow the size of the current area,
 * and the area's position is the negated bar value. exchangeArea puts a new area in the same place
 * and hands the old one to the caller.
 */
#include "platform/scroll_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace z2 {
namespace {

struct Shown {
    Shown() {
        box.resize(120, 100);
        box.show();
        // Delivers the events posted by resizing and showing, so the viewport has its real size
        // before a test measures it.
        QCoreApplication::sendPostedEvents();
    }
    QScrollBar& down() { return *box.verticalScrollBar(); }
    QScrollBar& across() { return *box.horizontalScrollBar(); }
    ScrollBox box;
};

TEST(ScrollBox, TheBarsReachWhatLiesBeyondTheFrameAndANewAreaKeepsThePlace) {
    Shown s;
    QWidget& area = *s.box.widget();
    EXPECT_TRUE(area.testAttribute(Qt::WA_StaticContents));
    area.resize(50, 50);
    EXPECT_EQ(s.down().maximum(), 0);
    EXPECT_EQ(s.across().maximum(), 0);
    EXPECT_EQ(area.pos(), QPoint(0, 0));

    area.resize(100, 1000);
    const QSize frame = s.box.viewport()->size();
    // The range is what the viewport cannot show: a viewport 98 high would leave a maximum of 902.
    EXPECT_EQ(s.down().maximum(), 1000 - frame.height());
    EXPECT_EQ(s.down().pageStep(), frame.height());
    EXPECT_EQ(s.across().maximum(), std::max(0, 100 - frame.width()));
    s.down().setValue(300);
    EXPECT_EQ(area.pos(), QPoint(0, -300));

    QWidget* old = s.box.exchangeArea();
    EXPECT_EQ(old, &area);
    QWidget& fresh = *s.box.widget();
    EXPECT_NE(&fresh, old);
    // The new area takes over size and scroll offset together, so the view does not jump.
    EXPECT_EQ(fresh.geometry(), QRect(0, -300, 100, 1000));
    EXPECT_EQ(s.down().value(), 300);
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_EQ(old->parentWidget(), s.box.viewport()) << "the caller frees it";
    // The old area is still a child of the viewport, so this resize proves that the bars have
    // stopped following it.
    old->resize(100, 5000);
    EXPECT_EQ(s.down().maximum(), 1000 - frame.height()) << "the old area no longer counts";
    delete old;
}

TEST(ScrollBox, TabBringsTheControlItReachesIntoView) {
    Shown s;
    s.box.widget()->resize(100, 1000);
    auto* first = new QLineEdit(s.box.widget());
    auto* below = new QLineEdit(s.box.widget());
    first->setGeometry(0, 10, 80, 20);
    below->setGeometry(0, 900, 80, 20);
    first->show();
    below->show();
    s.box.activateWindow();
    // Keyboard focus moves only within an active window, so the Tab step depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.box));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), below);
    // The field lies at y 900 in the area; mapping it to the viewport gives its place after
    // scrolling.
    const QRect shown(below->mapTo(s.box.viewport(), QPoint(0, 0)), below->size());
    EXPECT_TRUE(s.box.viewport()->rect().contains(shown));
}

}  // namespace
}  // namespace z2
