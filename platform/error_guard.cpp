/*
 * Holds one process-wide route, made of the handler, the prompter for the default box and a
 * waiting flag, and sends caught exceptions along it. routeCurrentException rethrows to learn the
 * type and passes on to routeError, which stops whatever the handler itself throws;
 * routeCurrentExceptionLater stores the exception and takes the same way from a zero timer.
 */
#include "platform/error_guard.h"

#include "platform/prompter.h"

#include <QTimer>
#include <QtGlobal>

#include <stdexcept>

namespace z2 {

namespace {

struct ErrorRoute {
    ErrorHandler handler;
    Prompter* defaultPrompter = nullptr;
    bool reportWaiting = false;
};

ErrorRoute& route() {
    static ErrorRoute theRoute;
    return theRoute;
}

void showDefaultBox(const std::exception& error) {
    const QString message = QString::fromUtf8(error.what());
    if (Prompter* prompter = route().defaultPrompter) {
        prompter->showError(message);
        return;
    }
    QtPrompter().showError(message);
}

}  // namespace

void setErrorHandler(ErrorHandler handler) { route().handler = std::move(handler); }

// The pointer is kept, not owned: the prompter must live until it is replaced.
void setDefaultErrorPrompter(Prompter* prompter) { route().defaultPrompter = prompter; }

void routeError(const std::exception& error) noexcept {
    try {
        // A copy: the handler may install another one while it runs.
        const ErrorHandler handler = route().handler;
        if (handler)
            handler(error);
        else
            showDefaultBox(error);
    } catch (const std::exception& failed) {
        qCritical("The error handler failed: %s (while reporting: %s)", failed.what(), error.what());
    } catch (...) {
        qCritical("The error handler failed while reporting: %s", error.what());
    }
}

void routeCurrentException() noexcept {
    try {
        // With no exception being handled, this would end the program.
        throw;
    } catch (const std::exception& error) {
        routeError(error);
    } catch (...) {
        routeError(std::runtime_error("An error of unknown kind has occurred."));
    }
}

void routeCurrentExceptionLater() noexcept {
    if (route().reportWaiting) return;
    try {
        route().reportWaiting = true;
        QTimer::singleShot(0, [caught = std::current_exception()] {
            // Cleared before the report, so that an error raised while its box is open can queue
            // another.
            route().reportWaiting = false;
            try {
                std::rethrow_exception(caught);
            } catch (...) {
                routeCurrentException();
            }
        });
    } catch (...) {
        // Otherwise the flag would stay set and later reports would be dropped.
        route().reportWaiting = false;
        qCritical("Could not queue an error report");
    }
}

}  // namespace z2
