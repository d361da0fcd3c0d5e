// The main window's own work, on the offscreen platform: opening a 144 x 144
// save through the window's open path, beside reading the same file with
// SaveGame alone; and building both statistics tables of a save with every
// hero and castle in play, beside creating as many bare widgets. Each runs
// with the window shown, the event and paint pass after it included.
#include "bench/beside.h"

#include "app/MainForm.h"
#include "platform/application.h"
#include "platform/error_guard.h"
#include "platform/scripted_prompter.h"
#include "savegame/save_game.h"
#include "savegame/save_stream.h"
#include "tests/fixtures/statistics_save.h"
#include "tests/fixtures/temp_file.h"

#include <QTabWidget>
#include <QToolButton>

#include <malloc.h>

#include <memory>
#include <set>

namespace {

using z2::bench::runBeside;
using z2::bench::seconds;

const std::vector<std::uint8_t>& fullSaveBytes() {
    static const std::vector<std::uint8_t> bytes = z2::fixtures::fullSave(144).build();
    return bytes;
}

// The window as the program starts it, shown.
struct Window {
    Window() : form(std::make_unique<z2::TForm1>(state, prompter, QList<QByteArray>{})) {
        form->show();
        settle();
    }
    ~Window() {
        form.reset();
        z2::setErrorHandler({});
    }
    void open(const std::string& path) {
        form->OpenDialog().FileName = z2::FilePath::fromNative(QByteArray::fromStdString(path));
        form->OpenFileProcedure();
    }
    // Lets the event loop do what the work left it: layout, paint.
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    template <class T>
    T& control(const char* name) {
        return form->components().get<T>(QString::fromLatin1(name));
    }

    z2::EditorState state;
    z2::ScriptedPrompter prompter;
    std::unique_ptr<z2::TForm1> form;
};

std::size_t heapInUse() { return mallinfo2().uordblks; }

void BM_OpenThroughTheWindow144(benchmark::State& state) {
    z2::fixtures::TempFile file(fullSaveBytes());
    // A file of its own: the window holds its file locked.
    z2::fixtures::TempFile floorFile(fullSaveBytes());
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
        [&] {
            z2::SaveStream stream;
            stream.open(floorFile.path());
            z2::SaveGame game;
            game.readFileHeader(stream);
            benchmark::DoNotOptimize(game.read(stream));
        });
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["reader_ms"] = 1000 * reading / iterations;
    state.counters["events_ms"] = 1000 * settling / iterations;
    state.counters["first_open_ms"] = 1000 * first;
}
BENCHMARK(BM_OpenThroughTheWindow144)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both tables, each built on its shown tab; every iteration opens the save
// again first, untimed, so that each build starts from no rows.
void BM_StatisticsTables(benchmark::State& state) {
    z2::fixtures::TempFile file(fullSaveBytes());
    Window window;
    window.control<QTabWidget>("PageControl").setCurrentWidget(&window.control<QWidget>("StatisticsTab"));
    auto& tables = window.control<QTabWidget>("PageControl1");
    const std::size_t controls = 54 * 61 + 72 * 31;
    std::size_t added = 0, firstAdded = 0, bare = 0;
    double work = 0, floor = 0;
    for (auto _ : state) {
        window.open(file.path());
        Window::settle();
        const std::size_t before = heapInUse();
        const double s = seconds([&] {
            tables.setCurrentWidget(&window.control<QWidget>("StatisticsHeroTab"));
            window.control<QToolButton>("AllHeroes").click();
            tables.setCurrentWidget(&window.control<QWidget>("StatisticsCastleTab"));
            window.control<QToolButton>("AllCastles").click();
            Window::settle();
        });
        added = heapInUse() - before;
        // The first build also draws the pictures it shows, which stay for the next.
        if (firstAdded == 0) firstAdded = added;
        work += s;
        state.SetIterationTime(s);
        // Created only: the tables' controls are freed by the next open, untimed.
        auto parent = std::make_unique<QWidget>();
        const std::size_t empty = heapInUse();
        floor += seconds([&] {
            for (std::size_t i = 0; i < controls; ++i) new QWidget(parent.get());
        });
        bare = heapInUse() - empty;
        parent.reset();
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    z2::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
