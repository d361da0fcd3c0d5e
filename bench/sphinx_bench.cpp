// Opening a 144 x 144 save through the window with many sphinxes, beside
// opening the same map with none and beside the library's read of the file.
#include "bench/beside.h"
#include "bench/bench_window.h"

#include "platform/scroll_box.h"
#include "tests/fixtures/save_builder.h"
#include "tests/fixtures/temp_file.h"

#include <QScrollBar>

namespace {

using z2::bench::seconds;
using z2::bench::Window;
using z2::fixtures::SaveBuilder;
using z2::fixtures::SphinxEntry;

// Sphinxes on a grid, of every kind the page shows: most waiting with a riddle,
// answers and rewards, some with an artifact, one in eight answered.
std::vector<std::uint8_t> sphinxSave(std::size_t count) {
    SaveBuilder b(z2::fixtures::Kind::ExpansionSingle, 144);
    for (std::size_t s = 0; s < count; ++s) {
        SphinxEntry entry;
        entry.waiting = s % 8 != 7;
        entry.riddle = "Riddle " + std::to_string(s) +
                       ": what has roots nobody sees, is taller than trees, up, up it goes, and yet never grows?";
        entry.answers = {"mountain", "a mountain", "hill " + std::to_string(s)};
        entry.rewards[s % 7] = static_cast<std::int32_t>(100 * (s + 1));
        entry.rewards[(s + 3) % 7] = 5;
        if (s % 3 == 0) entry.artifact = static_cast<std::uint16_t>(s % 60);
        b.sphinx(4 + (s % 16) * 8, 4 + (s / 16) * 8, entry);
    }
    return b.build();
}

void BM_OpenSphinxes(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto bytes = sphinxSave(count);
    z2::fixtures::TempFile file(bytes), none(sphinxSave(0)), floorFile(bytes);
    Window window;
    window.open(file.path());
    Window::settle();
    double work = 0, empty = 0, floor = 0, made = 0;
    for (auto _ : state) {
        // Each open starts from the page holding no sphinxes.
        window.open(none.path());
        Window::settle();
        empty += seconds([&] {
            window.open(none.path());
            Window::settle();
        });
        const double s = seconds([&] {
            window.open(file.path());
            Window::settle();
        });
        work += s;
        state.SetIterationTime(s);
        made += static_cast<double>(window.form->sphinxPage().rowsMade());
        floor += seconds([&] { z2::bench::readWithLibrary(floorFile.path()); });
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ratio"] = work / floor;
    state.counters["no_sphinx_ms"] = 1000 * empty / iterations;
    state.counters["read_ms"] = 1000 * floor / iterations;
    if (count > 0) state.counters["per_sphinx_us"] = 1e6 * (work - empty) / iterations / static_cast<double>(count);
    // The open makes the rows in view; the rest come as the page is scrolled or waits.
    state.counters["rows_made"] = made / iterations;
}
BENCHMARK(BM_OpenSphinxes)->Arg(8)->Arg(64)->Arg(256)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same open after the user scrolled the previous file's sphinx page to its
// end, beside the open after a page left at its top: a new file's page starts
// at the top, so both make only the rows in view.
void BM_OpenSphinxesAfterScrolledPage(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    z2::fixtures::TempFile file(sphinxSave(count));
    Window window;
    auto& bar = *window.control<z2::ScrollBox>("SphinxContainer").verticalScrollBar();
    const auto showPage = [&](bool toTheEnd) {
        window.open(file.path());
        window.showTab("PageControl", "SphinxInfoTab");
        Window::settle();
        bar.setValue(toTheEnd ? bar.maximum() : 0);
        Window::settle();
    };
    // Until the new file is painted; the old rows are freed after that.
    const auto reopen = [&] {
        window.open(file.path());
        Window::paint();
    };
    double unscrolled = 0, unscrolledMade = 0, made = 0;
    for (auto _ : state) {
        showPage(false);
        unscrolled += seconds(reopen);
        unscrolledMade += static_cast<double>(window.form->sphinxPage().rowsMade());
        Window::settle();
        showPage(true);
        const double s = seconds(reopen);
        state.SetIterationTime(s);
        made += static_cast<double>(window.form->sphinxPage().rowsMade());
        Window::settle();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["unscrolled_ms"] = 1000 * unscrolled / iterations;
    state.counters["unscrolled_rows_made"] = unscrolledMade / iterations;
    state.counters["rows_made"] = made / iterations;
}
BENCHMARK(BM_OpenSphinxesAfterScrolledPage)->Arg(256)->UseManualTime()->Unit(benchmark::kMillisecond);

// The rows an open leaves for later, made at once: the user picks the sphinx
// tab right after the open and drags its scroll bar straight to the end,
// before the page has made them while it waits. Beside the same steps once
// every row is made (as the open did before rows were left for later).
void BM_SphinxPageToTheEnd(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    z2::fixtures::TempFile file(sphinxSave(count)), none(sphinxSave(0));
    Window window;
    auto& bar = *window.control<z2::ScrollBox>("SphinxContainer").verticalScrollBar();
    const auto open = [&] {
        window.open(none.path());
        window.open(file.path());
        Window::settle();
    };
    const auto toTheEnd = [&] {
        window.showTab("PageControl", "SphinxInfoTab");
        Window::settle();
        bar.setValue(bar.maximum());
        Window::settle();
    };
    const auto back = [&] {
        bar.setValue(0);
        window.showTab("PageControl", "CommonGameInfoTab");
        Window::settle();
    };
    double made = 0;
    for (auto _ : state) {
        open();
        const double s = seconds(toTheEnd);
        state.SetIterationTime(s);
        back();
        open();
        window.form->sphinxPage().makeEveryRow();
        made += seconds(toTheEnd);
        back();
    }
    state.counters["every_row_made_ms"] = 1000 * made / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SphinxPageToTheEnd)->Arg(8)->Arg(64)->Arg(256)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
