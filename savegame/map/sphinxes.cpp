/*
 * Pairs each sphinx tile of a map with a copy of its riddle record. FindSphinxes reads the tiles
 * in order, entryOf turns a tile's ObjectData into a map-object entry, and the record copies that
 * entry's first bytes, from which its accessors then decode.
 */
#include "savegame/map/sphinxes.h"

#include <algorithm>

#include "savegame/map/tiles.h"
#include "savegame/tables/artifact_hints.h"

namespace z2 {
namespace {

// ObjectData shr 3 of a sphinx tile numbers its entry from 1.
const ByteBuffer& entryOf(const MapPart& map, const Tile& tile) {
    // ObjectData 0x13 is 19, and 19 shr 3 is 2, which picks MapObjects[1]. Values 0..7 give number
    // 0, refused before the subtraction below could wrap.
    const std::size_t number = tile.ObjectData >> 3;
    if (number == 0 || number > map.MapObjects.size()) throwIndexOutside(number, 1, map.MapObjects.size());
    return map.MapObjects[number - 1];
}

}  // namespace

SphinxRiddleRecord::SphinxRiddleRecord(const ByteBuffer& entry) {
    // The smaller size wins, so a longer entry is not copied past the record's end.
    copyFrom(entry, 0, 0, std::min(entry.size(), Size));
}

std::optional<std::uint8_t> SphinxRiddleRecord::rewardArtifact() const {
    const std::uint16_t artifact = get(sphinx::SphinxRewardArtifact);
    if (artifact >= ArtifactHints.count) return std::nullopt;
    return static_cast<std::uint8_t>(artifact);
}

std::vector<std::string> SphinxRiddleRecord::answers() const {
    const std::size_t count = get(sphinx::SphinxAnswerCount);
    if (count == 0 || count > sphinx::SphinxAnswers.count) throwIndexOutside(count, 1, sphinx::SphinxAnswers.count);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) texts.push_back(text(sphinx::SphinxAnswers[i]));
    return texts;
}

std::vector<SphinxOnMap> FindSphinxes(const MapPart& map) {
    std::vector<SphinxOnMap> sphinxes;
    for (std::size_t i = 0; i < TileCount(map); ++i) {
        const Tile tile = ReadTile(map, i);
        if (tile.ObjectClass != ObjectClassSphinx) continue;
        // Tested before the push: the 256th sphinx is still kept, the 257th throws.
        if (sphinxes.size() == MaxSphinxes) throw RangeError("more than 256 sphinxes on one map");
        sphinxes.push_back({i, SphinxRiddleRecord(entryOf(map, tile))});
    }
    return sphinxes;
}

}  // namespace z2
