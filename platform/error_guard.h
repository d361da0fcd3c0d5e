#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <utility>

namespace z2 {

class Prompter;

// Exceptions never pass through Qt's event loop: every handler runs inside a
// guard that hands what it catches to one application-wide error handler.
using ErrorHandler = std::function<void(const std::exception& error)>;

// Installs the application-wide handler; an empty handler brings back the
// platform's default, a plain error box with the exception's own message.
void setErrorHandler(ErrorHandler handler);

// Where the default error box is shown; nullptr shows a real message box.
void setDefaultErrorPrompter(Prompter* prompter);

// Hands an exception to the current handler. Never throws.
void routeError(const std::exception& error) noexcept;
void routeCurrentException() noexcept;  // call inside a catch block only

// Like routeCurrentException, but from the event loop once the current event
// is done: for painting, where a modal box must not open. While one such
// report is waiting, further ones are dropped.
void routeCurrentExceptionLater() noexcept;  // call inside a catch block only

// Runs body; an exception it raises goes to the handler instead of the caller.
template <class Body>
void guarded(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        routeCurrentException();
    }
}

// connect() for program handlers: the handler runs inside a guard. It takes
// the signal's arguments, or fewer, as with QObject::connect.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)](auto&&... args)
                                -> decltype(std::invoke(handler, std::forward<decltype(args)>(args)...), void()) {
                                guarded([&] { std::invoke(handler, std::forward<decltype(args)>(args)...); });
                            });
}

}  // namespace z2
