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

namespace detail {
// Whether a program change is running its handlers; keeps the first failure
// of one of them, and says whether one has failed already.
bool inProgramChange() noexcept;
void keepChangeFailure() noexcept;  // call inside a catch block only
bool programChangeFailed() noexcept;
}  // namespace detail

// Runs body; an exception it raises goes to the handler instead of the caller.
// A handler that a program change runs (see runProgramChange) leaves its
// exception to that change instead, and does not run once the change has failed.
template <class Body>
void guarded(Body&& body) noexcept {
    if (detail::inProgramChange()) {
        if (detail::programChangeFailed()) return;
        try {
            std::forward<Body>(body)();
        } catch (...) {
            detail::keepChangeFailure();
        }
        return;
    }
    try {
        std::forward<Body>(body)();
    } catch (...) {
        routeCurrentException();
    }
}

// Runs `change`, a change the program makes to a control whose handlers run
// at once (a value shown, say). A failure of such a handler is raised here,
// after the control is done, to the program that made the change: a page
// being filled stops at the step that failed and its failure is reported
// once, by whoever reports the fill's own errors.
void runProgramChange(const std::function<void()>& change);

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
