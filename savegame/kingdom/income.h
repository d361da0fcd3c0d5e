#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "savegame/images.h"
#include "savegame/info/field_text.h"

// What a kingdom holds and earns, as the resources page shows it.
namespace z2 {

inline constexpr std::uint8_t LighthouseType = 100;  // CaptureType of a lighthouse

struct KingdomIncome {
    std::int32_t gold = 0;  // per day
    int castles = 0;
    int tents = 0;
    // The names of the kingdom's castles and of its tents, UTF-8, one per line
    // (CR LF between them), in record order.
    std::string castleNames;
    std::string tentNames;
};

// The daily gold income of kingdom k (0..5): its gold mines and other gold
// objects, castles and tents with their statues and Warlock specials, its
// heroes' gold artifacts and Estates; then the difficulty factor (kingdoms
// 1..5 only) and the kingdom's income handicap, each truncated toward zero.
// A kingdom outside 0..5 is a RangeError.
KingdomIncome CalcKingdomGoldIncome(const SaveImage& image, std::size_t k, const Decode1251& decode);

// The capture objects of type `type` that kingdom `owner` holds.
int CountKingdomMines(const SaveImage& image, std::uint8_t type, std::uint8_t owner);

// The obelisks kingdom k has visited, of all 48 visit bytes, and the text the
// page shows: visited, a slash, the obelisks on the map ("3/12").
int CountVisitedObelisks(const SaveImage& image, std::size_t k);
std::string ObeliskVisitsText(const SaveImage& image, std::size_t k);

// The hint of the lighthouse picture for `lighthouses` of them: "+1500 MP on sea".
std::string LighthouseHint(int lighthouses, int lang);

}  // namespace z2
