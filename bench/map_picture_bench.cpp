// The map preview's picture of a 144 x 144 map, 288 x 288 pixels drawn from
// the tiles, beside a floor that copies the same number of pixels.
#include "bench/beside.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "savegame/map/map_picture.h"
#include "tests/fixtures/sample_save.h"

namespace {

void BM_MapPicture144(benchmark::State& state) {
    constexpr std::size_t Size = 144;
    const z2::MapPart map = z2::fixtures::sampleSave(z2::fixtures::Kind::ExpansionSingle, Size).map();
    const std::size_t side = z2::MapPictureSide(Size);
    std::vector<std::uint32_t> picture(side * side);
    const std::vector<std::uint32_t> source(side * side, 0xFF102080u);
    z2::bench::runBeside(
        state,
        [&] {
            z2::DrawMapPicture(map, Size, picture, side);
            benchmark::DoNotOptimize(picture.data());
        },
        [&] {
            std::copy(source.begin(), source.end(), picture.begin());
            benchmark::DoNotOptimize(picture.data());
        });
    state.counters["pixels"] = static_cast<double>(side * side);
}
BENCHMARK(BM_MapPicture144)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
