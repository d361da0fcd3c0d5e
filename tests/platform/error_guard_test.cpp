/*
 * Checks that exceptions thrown in callbacks end as reports instead of escaping. A guarded call
 * passes what it catches to the installed handler, or to the default prompter when none is
 * installed. Handler and prompter outlive a single test, so the fixture sets the prompter first
 * and resets both at the end. The last test takes the deferred route, where a report waits for the
 * event loop.
 */
#include "platform/error_guard.h"
#include "platform/scripted_prompter.h"

#include "savegame/errors.h"

#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace z2 {
namespace {

// Each test starts and ends with the platform's default handling.
class ErrorGuard : public ::testing::Test {
protected:
    ErrorGuard() { setDefaultErrorPrompter(&prompter_); }
    ~ErrorGuard() override {
        // Handlers in these tests capture locals of the test body by reference, so one left
        // installed would refer to dead variables.
        setErrorHandler({});
        setDefaultErrorPrompter(nullptr);
    }

    ScriptedPrompter prompter_;
};

TEST_F(ErrorGuard, WithoutAHandlerShowsTheExceptionsOwnMessage) {
    guarded([] { throw RangeError("Index 300 is outside the hero records"); });
    EXPECT_EQ(prompter_.errors(), QStringList{"Index 300 is outside the hero records"});
}

TEST_F(ErrorGuard, RoutesEveryKindOfExceptionToTheInstalledHandler) {
    std::vector<std::string> seen;
    setErrorHandler([&](const std::exception& error) { seen.push_back(error.what()); });

    guarded([] { throw OverflowError("too big"); });
    guarded([] { throw std::logic_error("a bug"); });
    // An int is no std::exception, yet it must reach the handler as one. Its text is left open;
    // only the count of three covers it.
    guarded([] { throw 42; });
    guarded([] {});

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "too big");
    EXPECT_EQ(seen[1], "a bug");
    EXPECT_TRUE(prompter_.errors().isEmpty());
}

TEST_F(ErrorGuard, AGuardedConnectionKeepsTheExceptionOutOfTheSignal) {
    int routed = 0;
    setErrorHandler([&](const std::exception&) { ++routed; });
    QPushButton button;
    bool ranAfter = false;
    connectGuarded(&button, &QPushButton::clicked, &button, [] { throw ReadError("short file"); });
    // The button is not checkable, so clicked carries false and ranAfter becomes true only if the
    // argument arrives.
    connectGuarded(&button, &QPushButton::clicked, &button, [&](bool checked) { ranAfter = !checked; });

    button.click();

    EXPECT_EQ(routed, 1);
    EXPECT_TRUE(ranAfter);
}

TEST_F(ErrorGuard, AHandlerThatThrowsIsContained) {
    setErrorHandler([](const std::exception&) { throw std::runtime_error("handler broke"); });
    guarded([] { throw RangeError("x"); });
    SUCCEED();
}

TEST_F(ErrorGuard, ALaterReportArrivesFromTheEventLoopOnce) {
    std::vector<std::string> seen;
    setErrorHandler([&](const std::exception& error) { seen.push_back(error.what()); });
    for (const char* text : {"first", "second"}) {
        try {
            throw RangeError(text);
        } catch (...) {
            // Must be called inside the catch block, the only place where there is a current
            // exception to take.
            routeCurrentExceptionLater();
        }
    }
    EXPECT_TRUE(seen.empty());

    QCoreApplication::processEvents();

    EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

}  // namespace
}  // namespace z2
