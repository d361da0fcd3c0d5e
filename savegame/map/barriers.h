#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "savegame/images.h"
#include "savegame/map_part.h"

// The barriers of the map and the kingdoms' visits to their tents.
namespace z2 {

inline constexpr std::size_t BarrierColorCount = 8;

// One row of the barriers page: a colour that occurs on the map, and the
// password word its barrier names.
struct BarrierRow {
    std::uint8_t colour;  // BarrierColor
    std::string_view word;
};

// Calls `paint` once for each barrier colour on the map, in the order in which
// the colours first occur in the tiles, with the word of that first tile;
// later barriers of a colour are passed over. A first tile whose word index
// lies outside BarrierPasswordWords is a RangeError: the scan stops there,
// after the rows painted before it.
void ScanBarriers(const MapPart& map, const std::function<void(const BarrierRow&)>& paint);

// Kingdom k's visit to the tent of barrier colour c. A kingdom outside 0..5 or
// a colour outside 0..7 is a RangeError.
struct TentVisit {
    std::size_t kingdom;
    std::uint8_t colour;
};
bool TentVisited(const SaveImage& image, TentVisit visit);
// Toggles the visit in TentVisitBits, and gives TentVisitBitsCopy the same value.
void ToggleTentVisit(SaveImage& image, TentVisit visit);

// The visit box of kingdom k and colour c carries Tag 4000 + 16 k + c; a Tag
// of 4000..4256 names the visit it encodes, any other Tag none.
int TentVisitTag(TentVisit visit);
std::optional<TentVisit> TentVisitOfTag(int tag);

}  // namespace z2
