#pragma once

#include <cstddef>
#include <cstdint>

#include "savegame/images.h"
#include "savegame/layout.h"
#include "savegame/records.h"

namespace z2 {

// An image whose hero and castle records carry their own index, as the game
// writes them, with every other byte a pattern so that stray writes show.
inline SaveImage ImageWithRecords() {
    SaveImage image;
    for (std::size_t i = 0; i < image.size(); ++i) image.put(i, static_cast<std::uint8_t>(i * 7 + 3));
    for (std::size_t h = 0; h < Heroes.count; ++h) image.set(Heroes.at(h) + hero::HeroId, static_cast<std::uint8_t>(h));
    for (std::size_t c = 0; c < Castles.count; ++c)
        image.set(Castles.at(c) + castle::CastleIndex, static_cast<std::uint8_t>(c));
    image.set(PlayerCount, std::uint8_t{4});
    return image;
}

}  // namespace z2
