/*
 * Times how long a window takes to appear by running this same program again as a child, which
 * shows one window and exits at its first paint. BM_StartUp sets the editor's window beside a bare
 * QMainWindow, each measured by secondsToFirstWindow from spawn to exit. The child finds its flag
 * through startUpProbe and shows the window in runStartUpProbe, so that check has to come before
 * the child would start running benchmarks itself.
 */
#include "bench/start_up.h"

#include "bench/beside.h"

#include "app/MainForm.h"
#include "platform/application.h"
#include "platform/prompter.h"

#include <QMainWindow>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace z2::bench {

namespace {

constexpr const char* ProbeFlag = "--first-window=";
constexpr const char* EditorProbe = "editor";
constexpr const char* BareProbe = "bare";

// Ends the process at the first paint of the watched window.
class FirstPaint : public QObject {
public:
    // The filter sees the paint event before the window does, so exiting here would end the
    // process with nothing drawn. The posted event is delivered once control is back in the event
    // loop, after the window has painted.
    bool eventFilter(QObject*, QEvent* event) override {
        // Whatever the window still holds is freed by the end of the process.
        if (event->type() == QEvent::Paint) QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return false;
    }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        // Skips destructors and exit handlers, so no teardown is timed; status 0 is what the
        // parent takes as success.
        std::_Exit(0);
    }
};

// Runs this program as a probe child and waits for it to end.
double secondsToFirstWindow(const char* which) {
    const std::string flag = std::string(ProbeFlag) + which;
    char* const argv[] = {const_cast<char*>("window_bench"), const_cast<char*>(flag.c_str()), nullptr};
    return seconds([&] {
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0)
            throw std::runtime_error("cannot start the start-up probe");
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the start-up probe failed");
    });
}

}  // namespace

std::optional<FirstWindow> startUpProbe(int argc, char** argv) {
    const std::size_t length = std::strlen(ProbeFlag);
    for (int i = 1; i < argc; ++i) {
        // For "--first-window=editor" the first 15 characters match and "editor" is compared next.
        // An unknown value is passed over like any other argument.
        if (std::strncmp(argv[i], ProbeFlag, length) != 0) continue;
        if (std::strcmp(argv[i] + length, EditorProbe) == 0) return FirstWindow::Editor;
        if (std::strcmp(argv[i] + length, BareProbe) == 0) return FirstWindow::BareMainWindow;
    }
    return std::nullopt;
}

// The editor starts as its own main() starts it.
int runStartUpProbe(FirstWindow window, int argc, char** argv) {
    Application application(argc, argv);
    FirstPaint firstPaint;
    if (window == FirstWindow::Editor) {
        EditorState state;
        QtPrompter prompter;
        TForm1 form(state, prompter, {});
        form.installEventFilter(&firstPaint);
        form.show();
        return application.exec();
    }
    QMainWindow bare;
    bare.installEventFilter(&firstPaint);
    bare.show();
    return application.exec();
}

namespace {

void BM_StartUp(benchmark::State& state) {
    double floor = 0;
    runBeside(
        state, [] { secondsToFirstWindow(EditorProbe); }, [&] { floor += secondsToFirstWindow(BareProbe); });
    state.counters["bare_window_ms"] = 1000 * floor / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace z2::bench
