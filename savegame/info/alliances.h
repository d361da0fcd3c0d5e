#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "savegame/images.h"
#include "savegame/info/field_text.h"

namespace z2 {

// A player of the map as the alliance texts see it; the name is UTF-8.
struct Player {
    std::string name;
    bool computer;
};

// The players 0 .. MapPlayerCount - 1 with their decoded names. A
// MapPlayerCount of 0 or above 6 is a RangeError.
std::vector<Player> MapPlayers(const SaveImage& image, const Decode1251& decode);

struct Alliance {
    std::string text;  // the words naming the alliance, UTF-8
    bool withHuman;    // the human player belongs to it
};

// Names players first..last as one alliance in language `lang`, seen from the
// human player, the last player who is not a computer. The range may be empty
// (first = last + 1); a player outside `players` is a RangeError.
Alliance FindAllies(std::span<const Player> players, std::uint16_t first, std::uint16_t last, int lang);

}  // namespace z2
