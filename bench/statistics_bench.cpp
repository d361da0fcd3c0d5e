// Both statistics tables of a save with every hero and castle in play, built
// on their shown tab as the user has it, beside creating and showing as many
// bare widgets; and reopening the file once they stand, beside deleting as
// many bare widgets and beside a reopen with no tables built.
#include "bench/beside.h"
#include "bench/bench_window.h"

#include "tests/fixtures/statistics_save.h"
#include "tests/fixtures/temp_file.h"

#include <QToolButton>

#include <memory>
#include <set>

namespace {

using z2::bench::heapInUse;
using z2::bench::seconds;
using z2::bench::Window;

// The controls the tables copy: 54 hero rows of 61, 72 castle rows of 31.
constexpr std::size_t HeroTableControls = 54 * 61, TableControls = HeroTableControls + 72 * 31;

// Builds the hero table, and the castle table too unless `heroesOnly`, on
// their shown tabs, the event loop running as it does for a user, until every
// row is painted.
void buildTables(Window& window, bool heroesOnly = false) {
    window.showTab("PageControl", "StatisticsTab");
    Window::settle();
    window.showTab("PageControl1", "StatisticsHeroTab");
    window.control<QToolButton>("AllHeroes").click();
    if (!heroesOnly) {
        window.showTab("PageControl1", "StatisticsCastleTab");
        window.control<QToolButton>("AllCastles").click();
    }
    Window::settle();
}

// Bare widgets under a shown parent, as many as the tables hold.
std::unique_ptr<QWidget> shownBareWidgets(std::size_t count = TableControls) {
    auto parent = std::make_unique<QWidget>();
    parent->resize(800, 600);
    parent->show();
    for (std::size_t i = 0; i < count; ++i) {
        auto* widget = new QWidget(parent.get());
        widget->setGeometry(static_cast<int>(i % 40) * 20, static_cast<int>(i / 40 % 30) * 20, 18, 18);
        widget->show();
    }
    Window::settle();
    return parent;
}

void BM_StatisticsTables(benchmark::State& state) {
    z2::fixtures::TempFile file(z2::fixtures::fullSave(144).build());
    Window window;
    std::size_t added = 0, firstAdded = 0, bare = 0;
    double work = 0, floor = 0;
    for (auto _ : state) {
        // Each build starts from no rows; the open also shows the first page again.
        window.open(file.path());
        Window::settle();
        const std::size_t before = heapInUse();
        const double s = seconds([&] { buildTables(window); });
        added = heapInUse() - before;
        // The first build also draws the pictures it shows, which stay for the next.
        if (firstAdded == 0) firstAdded = added;
        work += s;
        state.SetIterationTime(s);
        const std::size_t empty = heapInUse();
        std::unique_ptr<QWidget> parent;
        floor += seconds([&] { parent = shownBareWidgets(); });
        bare = heapInUse() - empty;
    }
    state.counters["ratio"] = work / floor;
    state.counters["tables_MB"] = static_cast<double>(added) / (1024 * 1024);
    state.counters["first_tables_MB"] = static_cast<double>(firstAdded) / (1024 * 1024);
    // The picture cells of the last build and the pictures they hold: shared, not one each.
    std::set<qint64> pictures;
    std::size_t cells = 0;
    for (const auto* table : {&window.form->runTime().StatHeroImages, &window.form->runTime().StatCastleImages})
        for (const auto& row : *table)
            for (const auto& image : row) {
                ++cells;
                if (!image->pixmap().isNull()) pictures.insert(image->pixmap().cacheKey());
            }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["bare_MB"] = static_cast<double>(bare) / (1024 * 1024);
}
BENCHMARK(BM_StatisticsTables)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reopen tears the tables down and reads the file again: after the hero
// table alone (argument 1) and after both (2), to show the teardown grows as
// the controls do. The user waits until the new file is painted. Beside it:
// what the event loop does once it is painted, the reopen right after (which
// also pays for the memory the tables gave back) and a plain reopen.
void BM_ReopenAfterTables(benchmark::State& state) {
    z2::fixtures::TempFile file(z2::fixtures::fullSave(144).build());
    const bool heroesOnly = state.range(0) == 1;
    const std::size_t controls = heroesOnly ? HeroTableControls : TableControls;
    Window window;
    double work = 0, afterPaint = 0, next = 0, plain = 0, floor = 0;
    const auto reopen = [&] {
        window.open(file.path());
        Window::paint();
    };
    for (auto _ : state) {
        window.open(file.path());
        buildTables(window, heroesOnly);
        const double s = seconds(reopen);
        work += s;
        state.SetIterationTime(s);
        afterPaint += seconds(Window::settle);
        next += seconds(reopen);
        Window::settle();
        plain += seconds(reopen);
        Window::settle();
        std::unique_ptr<QWidget> parent = shownBareWidgets(controls);
        floor += seconds([&] { parent.reset(); });
    }
    const auto perIteration = [&](double total) { return 1000 * total / static_cast<double>(state.iterations()); };
    state.counters["ratio"] = work / floor;
    state.counters["to_plain_reopen"] = work / plain;
    state.counters["plain_reopen_ms"] = perIteration(plain);
    state.counters["after_paint_ms"] = perIteration(afterPaint);
    state.counters["next_reopen_ms"] = perIteration(next);
}
BENCHMARK(BM_ReopenAfterTables)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
