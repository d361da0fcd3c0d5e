#pragma once

// Tab and Shift+Tab pressed round a window, as a keyboard user goes.
#include <QCoreApplication>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace z2 {

// A stop as a message names it; a tab bar by its page control.
inline QString stopName(const QWidget* stop) {
    if (qobject_cast<const QTabBar*>(stop)) return stopName(stop->parentWidget()) + " tabs";
    return stop->objectName();
}

// The widgets that take the focus, one press of Tab (Shift+Tab when `back`)
// after another, from `start` until the focus comes back to it: one round.
inline std::vector<QWidget*> tabRound(QWidget& start, bool back) {
    QWidget& window = *start.window();
    start.setFocus();
    std::vector<QWidget*> found{&start};
    for (;;) {
        QTest::keyClick(window.focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        // The sphinx page hands the focus on to a row it has just made.
        QCoreApplication::sendPostedEvents();
        QWidget* const stop = window.focusWidget();
        if (stop == &start) return found;
        if (std::find(found.begin(), found.end(), stop) != found.end()) {
            ADD_FAILURE() << (back ? "Shift+Tab" : "Tab") << " goes round from " << stopName(stop).toStdString()
                          << " and never back to " << stopName(&start).toStdString();
            return found;
        }
        found.push_back(stop);
    }
}

// Tab goes round from `start` and Shift+Tab by the same stops the other way,
// whichever goes first. Returns Tab's round.
inline std::vector<QWidget*> expectSameRoundBothWays(QWidget& start, const std::string& where, bool backFirst = false) {
    std::vector<QWidget*> back;
    if (backFirst) back = tabRound(start, true);
    const std::vector<QWidget*> forward = tabRound(start, false);
    if (!backFirst) back = tabRound(start, true);
    QStringList there, backReversed{stopName(&start)};
    for (const QWidget* stop : forward) there << stopName(stop);
    std::for_each(back.rbegin(), back.rend() - 1, [&](const QWidget* stop) { backReversed << stopName(stop); });
    EXPECT_EQ(backReversed.join(' ').toStdString(), there.join(' ').toStdString()) << where;
    return forward;
}

}  // namespace z2
