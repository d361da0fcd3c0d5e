/*
 * Tests the one way that exceptions leave handlers: guarded() runs a step and passes what it
 * throws to the installed handler, or to the default prompter if there is none. connectGuarded
 * does the same for a signal's handlers, except while the program itself sets a value, when the
 * first failure goes up to the program's caller. Handler and prompter are shared by the whole
 * process, so the fixture sets and clears them around each test.
 */
#include "platform/error_guard.h"
#include "platform/scripted_prompter.h"
#include "platform/spin_edit.h"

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
        // The handlers capture locals of a test body and the prompter is a member of the fixture,
        // so neither may stay installed once the test is over.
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
    // An int is no std::exception, which is the type the handler takes, so guarded() has to hand
    // over an exception in its place. Only its arrival is checked, not its text.
    guarded([] { throw 42; });
    guarded([] {});

    // Four calls and three reports: the step that does not throw reports nothing.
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
    // A plain push button is not checkable, so clicked carries false and ranAfter becomes true.
    // The handler before it throws, and this one still has to run.
    connectGuarded(&button, &QPushButton::clicked, &button, [&](bool checked) { ranAfter = !checked; });

    button.click();

    EXPECT_EQ(routed, 1);
    EXPECT_TRUE(ranAfter);
}

TEST_F(ErrorGuard, AHandlerThatThrowsIsContained) {
    // Nothing is left to report a failure of the handler to, so guarded() must end it there. An
    // exception that got out would fail the test.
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
            // Called inside the catch block, because there is a current exception only there.
            routeCurrentExceptionLater();
        }
    }
    EXPECT_TRUE(seen.empty());

    QCoreApplication::processEvents();

    // Two failures were noted before the loop ran, and only the first is reported.
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

// A value the program shows runs the change handlers at once; the first that
// fails stops the program there, the handlers after it do not run, and
// nothing is reported until the program's own caller reports it.
TEST_F(ErrorGuard, AValueTheProgramShowsRaisesTheFirstFailureOfItsHandlers) {
    int routed = 0;
    setErrorHandler([&](const std::exception&) { ++routed; });
    SpinEdit spin;
    std::vector<std::string> ran;
    connectGuarded(&spin, &SpinEdit::changed, &spin, [&] {
        ran.push_back("first");
        throw RangeError("army type 70");
    });
    connectGuarded(&spin, &SpinEdit::changed, &spin, [&] { ran.push_back("second"); });

    bool stepAfter = false;
    guarded([&] {
        try {
            // The handlers run inside this call. The exception comes through it with its type
            // intact, is rethrown to guarded(), and is counted once there.
            spin.setValue(5);
        } catch (const RangeError& error) {
            EXPECT_STREQ(error.what(), "army type 70");
            throw;
        }
        stepAfter = true;
    });

    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_FALSE(stepAfter) << "the program stops at the value that failed";
    EXPECT_EQ(routed, 1);
    // The value stays at 5: a failing handler does not take it back.
    EXPECT_EQ(spin.value(), 5);

    // The user's own step reports its failure where it happens, as any handler does.
    ran.clear();
    // Both handlers run this time, and the failure of the first raises the count from 1 to 2.
    spin.step(+1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(routed, 2);
}

}  // namespace
}  // namespace z2
