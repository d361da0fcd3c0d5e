#include "platform/scroll_box.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace z2 {
namespace {

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Whether the window's screen shows some black inside `rect` of the window.
bool showsBlackIn(QWidget& window, QRect rect) {
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().copy(rect);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == Qt::black) return true;
    return false;
}

// A control shown out of sight is not painted then; the screen shows it once it
// is scrolled or moved into sight, and at once when shown in sight.
TEST(PaintedWhenScrolled, AControlShownOutOfSightIsOnScreenOnceInSight) {
    enum class Then { Scrolled, Moved, ShownInSight };
    for (const Then then : {Then::Scrolled, Then::Moved, Then::ShownInSight}) {
        ScrollBox box;
        box.widget()->resize(100, 1000);
        box.resize(120, 100);
        box.show();
        settle();
        auto* black = new QLabel(box.widget());
        black->setAutoFillBackground(true);
        QPalette palette = black->palette();
        palette.setColor(QPalette::Window, Qt::black);
        black->setPalette(palette);
        black->setGeometry(10, then == Then::ShownInSight ? 10 : 900, 50, 50);
        black->show();
        settle();
        if (then == Then::Scrolled) box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
        if (then == Then::Moved) black->move(10, 10);
        settle();
        EXPECT_TRUE(showsBlackIn(box, box.viewport()->geometry())) << static_cast<int>(then);
    }
}

}  // namespace
}  // namespace z2
