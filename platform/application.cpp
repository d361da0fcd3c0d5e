#include "platform/application.h"

#include "platform/accessible_actions.h"
#include "platform/accessible_spin_edit.h"
#include "platform/error_guard.h"
#include "platform/hints.h"

namespace z2 {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    installHintDisplay();
    installAccessibleSpinEdit();
    installAccessibleActions();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        routeCurrentException();
        return false;
    }
}

}  // namespace z2
