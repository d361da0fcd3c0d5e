/*
 * Checks the hint text and show flag kept for a widget, and the tooltip made from them. The
 * fixture installs the display and shows a window with one child; the tests then send the child a
 * tooltip request and look at Qt's tooltip.
 */
#include "platform/hints.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <gtest/gtest.h>

namespace z2 {
namespace {

void askForTip(QWidget& widget) {
    // Stands for the mouse resting on the widget. Sending is synchronous, so the result can be
    // checked right after the call.
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&widget, &event);
}

class Hints : public ::testing::Test {
protected:
    Hints() {
        installHintDisplay();
        window_.resize(200, 100);
        child_ = new QLabel("x", &window_);
        window_.show();
    }
    // The tooltip belongs to the application, not to the window, and would otherwise still be
    // visible in the next test.
    ~Hints() override { QToolTip::hideText(); }

    QWidget window_;
    QLabel* child_;
};

TEST_F(Hints, TextAndShowFlagAreKeptApartAndExact) {
    QLabel label;
    const QString text = "Line one\r\nAttack:           5";
    setHint(label, text);
    EXPECT_EQ(hint(label), text);
    EXPECT_FALSE(showsHint(label));
    setShowHint(label, true);
    setHint(label, "");
    EXPECT_TRUE(showsHint(label));
    EXPECT_EQ(hint(label), "");
}

TEST_F(Hints, DisplayIsPlainTextWithLineBreaksAndBlanksKept) {
    // CR LF counts as one break and a lone LF as another, so "\r\n\n" gives exactly two.
    EXPECT_EQ(hintDisplayText("<b>Sword</b> & \"Shield\"\r\nAttack:  +2\r\n\nEnd"),
              "<p style='white-space:pre'>&lt;b&gt;Sword&lt;/b&gt; &amp; &quot;Shield&quot;<br/>"
              "Attack:  +2<br/><br/>End</p>");
}

TEST_F(Hints, AShownHintAppearsForTheControlUnderTheMouse) {
    setHint(*child_, "Knight Castle\r\nBuilt");
    setShowHint(*child_, true);
    askForTip(*child_);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), hintDisplayText("Knight Castle\r\nBuilt"));
}

TEST_F(Hints, AHintNotShownStaysHiddenAndDoesNotFallToTheParent) {
    setHint(window_, "window hint");
    setShowHint(window_, true);
    setHint(*child_, "kept, not shown");
    // The child has a text of its own, so the search ends there even though its flag is off.
    askForTip(*child_);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(Hints, AControlWithoutHintTextShowsItsParentsHint) {
    setHint(window_, "window hint");
    setShowHint(window_, true);
    askForTip(*child_);
    EXPECT_EQ(QToolTip::text(), hintDisplayText("window hint"));
}

TEST_F(Hints, TheHidePauseIsKept) {
    const int before = hintHidePause();
    setHintHidePause(8000);
    EXPECT_EQ(hintHidePause(), 8000);
    // The pause is shared by all hints, so the earlier value is put back.
    setHintHidePause(before);
}

}  // namespace
}  // namespace z2
