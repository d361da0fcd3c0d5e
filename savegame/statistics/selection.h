#pragma once

#include <cstddef>
#include <cstdint>

#include "savegame/images.h"

// Which records a statistics table shows. A table shows the records of one
// kingdom, or every record with the selection AllRecords; a castle table shows
// only castles present on the map.
namespace z2 {

inline constexpr std::uint8_t AllRecords = 6;

bool HeroInSelection(const SaveImage& image, std::size_t h, std::uint8_t selection);
bool CastleInSelection(const SaveImage& image, std::size_t c, std::uint8_t selection);

// The heroes of kingdom k; 0 for AllRecords, whose table shows all 54.
std::uint8_t CountTeamHeroes(const SaveImage& image, std::uint8_t k);
// The castles present of kingdom k, or all castles present for AllRecords.
std::uint8_t CountTeamCastles(const SaveImage& image, std::uint8_t k);

}  // namespace z2
