// The scans of the map pages and the reveals on a 144 x 144 map with every
// barrier colour and 256 sphinxes, timed beside a floor that reads the same
// tile fields straight from the tile bytes in one pass.
#include "bench/beside.h"

#include <cstdint>

#include "savegame/map/barriers.h"
#include "savegame/map/reveal.h"
#include "savegame/map/sphinxes.h"
#include "tests/fixtures/sample_save.h"

namespace {

using z2::bench::runBeside;

constexpr std::size_t Size = 144;

z2::MapPart featureMap() {
    z2::fixtures::SaveBuilder b = z2::fixtures::sampleSave(z2::fixtures::Kind::ExpansionSingle, Size);
    for (std::uint8_t colour = 0; colour < 8; ++colour) b.barrier(10 * colour, 100, colour, colour);
    for (std::size_t s = 0; s < z2::MaxSphinxes; ++s) b.sphinx(s % Size, 20 + s / Size, z2::fixtures::SphinxEntry{});
    return b.map();
}

void BM_MapScansAndReveals144(benchmark::State& state) {
    z2::MapPart map = featureMap();
    const std::vector<std::uint8_t>& tiles = map.MapTiles.bytes();
    runBeside(
        state,
        [&] {
            std::size_t rows = 0;
            z2::ScanBarriers(map, [&](const z2::BarrierRow&) { ++rows; });
            benchmark::DoNotOptimize(rows);
            benchmark::DoNotOptimize(z2::FindSphinxes(map));
            z2::RevealWater(map, 1);
            z2::RevealMap(map, 2);
        },
        [&] {
            std::uint32_t seen = 0;
            for (std::size_t at = 0; at < tiles.size(); at += z2::TileRecordSize)
                seen += tiles[at + z2::tile::ObjectClass.offset] + tiles[at + z2::tile::TerrainSprite.offset];
            benchmark::DoNotOptimize(seen);
        });
}
BENCHMARK(BM_MapScansAndReveals144)->UseManualTime();

}  // namespace
