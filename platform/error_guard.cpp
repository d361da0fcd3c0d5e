#include "platform/error_guard.h"

#include "platform/prompter.h"

#include <QTimer>
#include <QtGlobal>

#include <stdexcept>
#include <utility>

namespace z2 {

namespace {

struct ErrorRoute {
    ErrorHandler handler;
    Prompter* defaultPrompter = nullptr;
    bool reportWaiting = false;
    int programChanges = 0;            // program changes running, one inside another
    std::exception_ptr changeFailure;  // the first failure of their handlers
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

namespace detail {

bool inProgramChange() noexcept { return route().programChanges > 0; }

bool programChangeFailed() noexcept { return route().changeFailure != nullptr; }

void keepChangeFailure() noexcept {
    if (!programChangeFailed()) route().changeFailure = std::current_exception();
}

}  // namespace detail

void runProgramChange(const std::function<void()>& change) {
    ErrorRoute& r = route();
    std::exception_ptr failure;
    ++r.programChanges;
    try {
        change();
    } catch (...) {
        failure = std::current_exception();
    }
    --r.programChanges;
    // The first failure is raised: the one a handler left, else the change's
    // own. A change made inside a handler raises it into that handler, which
    // so stops there too and leaves it to the change that ran it.
    if (r.changeFailure) failure = std::exchange(r.changeFailure, nullptr);
    if (failure) std::rethrow_exception(failure);
}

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
