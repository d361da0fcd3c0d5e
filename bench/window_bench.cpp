// The main window's own work, on the offscreen platform: opening a 144 x 144
// save through the window's open path, beside reading the same file with
// SaveGame alone. Each window benchmark runs with the window shown, the event
// and paint pass after it included.
#include "bench/beside.h"
#include "bench/bench_window.h"
#include "bench/start_up.h"

#include "platform/application.h"
#include "tests/fixtures/statistics_save.h"
#include "tests/fixtures/temp_file.h"

namespace {

using z2::bench::runBeside;
using z2::bench::seconds;
using z2::bench::Window;

void BM_OpenThroughTheWindow144(benchmark::State& state) {
    const auto bytes = z2::fixtures::fullSave(144).build();
    z2::fixtures::TempFile file(bytes);
    // A file of its own: the window holds its file locked.
    z2::fixtures::TempFile floorFile(bytes);
    Window window;
    // The first open after start also draws the pictures the window shows and
    // sets up what Qt makes on first use.
    const double first = seconds([&] {
        window.open(file.path());
        Window::settle();
    });
    double reading = 0, settling = 0;
    runBeside(
        state,
        [&] {
            reading += seconds([&] { window.open(file.path()); });
            settling += seconds(Window::settle);
        },
        [&] { z2::bench::readWithLibrary(floorFile.path()); });
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["reader_ms"] = 1000 * reading / iterations;
    state.counters["events_ms"] = 1000 * settling / iterations;
    state.counters["first_open_ms"] = 1000 * first;
}
BENCHMARK(BM_OpenThroughTheWindow144)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A child started by the start-up benchmark shows its first window and ends.
    if (const auto probe = z2::bench::startUpProbe(argc, argv)) return z2::bench::runStartUpProbe(*probe, argc, argv);
    z2::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
