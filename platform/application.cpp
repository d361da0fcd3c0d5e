#include "platform/application.h"

#include "platform/error_guard.h"

namespace z2 {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        routeCurrentException();
        return false;
    }
}

}  // namespace z2
