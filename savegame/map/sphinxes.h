#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "savegame/bytes.h"
#include "savegame/images.h"
#include "savegame/map_part.h"

// The sphinxes of the map: their riddles, answers and rewards, read only.
namespace z2 {

inline constexpr std::size_t SphinxRiddleRecordSize = 636;
inline constexpr std::size_t MaxSphinxes = 256;

namespace sphinx {
constexpr Field<std::uint8_t> SphinxActive{0x00};  // 0: answered already
constexpr FieldArray<std::int32_t> SphinxRewardResources{0x01, 7};  // by ResourceId
constexpr Field<std::uint16_t> SphinxRewardArtifact{0x1D};  // ArtifactId 0..103, larger: none
constexpr Field<std::uint8_t> SphinxAnswerCount{0x1F};
constexpr TextArray SphinxAnswers{0x20, 13, 8};
constexpr TextField SphinxRiddleText{0x88, 500};
}  // namespace sphinx

// The record a sphinx's map-object entry begins with.
class SphinxRiddleRecord : public FixedImage<SphinxRiddleRecordSize> {
public:
    // The entry's first bytes; an entry shorter than the record is read as far
    // as it goes and the rest is zero.
    explicit SphinxRiddleRecord(const ByteBuffer& entry);

    bool waiting() const { return get(sphinx::SphinxActive) != 0; }
    std::optional<std::uint8_t> rewardArtifact() const;
    std::int32_t rewardAmount(std::size_t resource) const { return get(sphinx::SphinxRewardResources[resource]); }
    // The accepted answers in record order; a count of 0 or above 8 is a RangeError.
    std::vector<std::string> answers() const;
    std::string riddle() const { return text(sphinx::SphinxRiddleText); }
};

struct SphinxOnMap {
    std::size_t tile;
    SphinxRiddleRecord record;
};

// Every sphinx tile in tile order with a copy of its record. A tile whose
// reference names no map-object entry (0 included) and more than 256 sphinxes
// are RangeErrors.
std::vector<SphinxOnMap> FindSphinxes(const MapPart& map);

}  // namespace z2
