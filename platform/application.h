#pragma once

#include <QApplication>

namespace z2 {

// The application object. Its notify() is the safety net behind the handler
// guards: an exception that escapes an event goes to the application-wide
// error handler, and the event loop goes on with the next event. It also
// shows the hints of the controls and gives screen readers the spin edits,
// the speed buttons and the pictures that act.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace z2
