/*
 * Turns the hero and castle records into markers for the map preview, scaling tile positions to
 * pixels by `cell`. Records without a place on the map are skipped, so a marker's index is not its
 * record number. Faults are not caught here: one bad kingdom or race ends the whole list with an
 * exception.
 */
#include "savegame/map/map_markers.h"

#include "savegame/ids.h"
#include "savegame/info/selector_looks.h"
#include "savegame/records.h"

namespace z2 {

namespace {

// Needs a real kingdom; both callers sort out NoKingdom first.
std::uint8_t kingdomColour(const SaveImage& image, std::uint8_t owner) {
    return image.get(Kingdoms.at(owner) + kingdom::KingdomColor);
}

}  // namespace

std::vector<MapMarker> HeroMarkers(const SaveImage& image, int cell, const Decode1251& decode) {
    std::vector<MapMarker> markers;
    for (std::size_t h = 0; h < Heroes.count; ++h) {
        const std::size_t base = Heroes.at(h);
        const std::uint8_t owner = image.get(base + hero::OwnerKingdom);
        if (owner == NoKingdom) continue;
        markers.push_back({{image.get(base + hero::PosX) * cell, image.get(base + hero::PosY) * cell},
                           kingdomColour(image, owner),
                           HeroDescription(image, h, decode)});
    }
    return markers;
}

std::vector<MapMarker> CastleMarkers(const SaveImage& image, int cell, const Decode1251& decode) {
    std::vector<MapMarker> markers;
    for (std::size_t c = 0; c < Castles.count; ++c) {
        const std::size_t base = Castles.at(c);
        if (image.get(base + castle::CastlePresent) == 0) continue;
        const std::uint8_t owner = image.get(base + castle::OwnerKingdom);
        // The position bytes are widened to int before the subtraction, so the result may go
        // negative: PosX 1 with 8-pixel cells gives left -8. The colour is looked up only for an
        // owned castle.
        markers.push_back({{(image.get(base + castle::PosX) - 2) * cell, (image.get(base + castle::PosY) - 2) * cell},
                           owner == NoKingdom ? UnownedCastlePicture : kingdomColour(image, owner),
                           decode(CastleName(image, c))});
    }
    return markers;
}

// Column 0 gives a left of -cell, outside the picture.
MarkerPlace GrailMarkPlace(std::uint8_t x, std::uint8_t y, int cell) { return {(x - 1) * cell, y * cell}; }

}  // namespace z2
