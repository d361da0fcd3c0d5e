#pragma once

// What a screen reader does through the accessibility bus: reads the actions
// a control offers and does one of them.

#include <QAccessible>
#include <QCoreApplication>
#include <QStringList>

namespace z2 {

inline QStringList accessibleActions(QObject& control) {
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&control)->actionInterface();
    return actions ? actions->actionNames() : QStringList{};
}

// The action runs once the reader's call has returned, as it does on the bus.
inline void doAccessibleAction(QObject& control, const QString& action) {
    QAccessible::queryAccessibleInterface(&control)->actionInterface()->doAction(action);
    QCoreApplication::sendPostedEvents();
}

}  // namespace z2
