// Reading and writing a 144 x 144 save, each timed beside its floor in the same
// run: the floor moves the same bytes through the same file with one call.
// The counter `ratio` is save time / floor time.
#include "bench/beside.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "savegame/save_game.h"
#include "savegame/save_stream.h"
#include "tests/fixtures/sample_save.h"
#include "tests/fixtures/temp_file.h"

namespace {

using z2::bench::runBeside;

const std::vector<std::uint8_t>& sampleBytes() {
    static const std::vector<std::uint8_t> bytes = z2::fixtures::sampleSave(z2::fixtures::Kind::ExpansionCampaign, 144).build();
    return bytes;
}

void countBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sampleBytes().size()));
}

void BM_ReadSave144(benchmark::State& state) {
    z2::fixtures::TempFile file(sampleBytes());
    std::vector<std::uint8_t> buffer(sampleBytes().size());
    runBeside(
        state,
        [&] {
            z2::SaveStream stream;
            stream.open(file.path());
            z2::SaveGame game;
            game.readFileHeader(stream);
            benchmark::DoNotOptimize(game.read(stream));
            stream.rememberContent();
        },
        [&] {
            int fd = ::open(file.path().c_str(), O_RDWR);
            benchmark::DoNotOptimize(::pread(fd, buffer.data(), buffer.size(), 0));
            ::close(fd);
        });
    countBytes(state);
}
BENCHMARK(BM_ReadSave144)->UseManualTime();

void BM_WriteSave144(benchmark::State& state) {
    z2::fixtures::TempFile file(sampleBytes());
    z2::SaveStream stream;
    stream.open(file.path());
    z2::SaveGame game;
    game.readFileHeader(stream);
    game.read(stream);
    stream.rememberContent();
    // The floor writes a file of its own: a write into the open save would
    // rightly make the stream refuse to overwrite it.
    z2::fixtures::TempFile floorFile(sampleBytes());
    int fd = ::open(floorFile.path().c_str(), O_RDWR);
    runBeside(
        state, [&] { stream.rewrite(game.assemble()); },
        [&] {
            benchmark::DoNotOptimize(::pwrite(fd, sampleBytes().data(), sampleBytes().size(), 0));
            ::fsync(fd);
        });
    countBytes(state);
    ::close(fd);
}
BENCHMARK(BM_WriteSave144)->UseManualTime();

}  // namespace
