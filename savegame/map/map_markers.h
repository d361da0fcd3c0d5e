#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "savegame/images.h"
#include "savegame/info/field_text.h"

// The markers the map preview lays over its picture, placed in pixels from
// the picture's top left corner for cells `cell` pixels wide.
namespace z2 {

struct MarkerPlace {
    int left;
    int top;
    friend bool operator==(const MarkerPlace&, const MarkerPlace&) = default;
};

struct MapMarker {
    MarkerPlace place;
    std::uint8_t picture;  // in the marker pictures of heroes or castles
    std::string hint;      // UTF-8
};

// The castle marker picture of a castle that no kingdom holds.
inline constexpr std::uint8_t UnownedCastlePicture = 6;

// A marker on the hero's own cell, in the colour of his kingdom, hinted with
// his HeroDescription; one for every hero in a kingdom's hands, in record
// order. A kingdom or race outside its table is a RangeError.
std::vector<MapMarker> HeroMarkers(const SaveImage& image, int cell, const Decode1251& decode);

// A marker two cells up and left of the castle's place (it may lie outside
// the picture), in its kingdom's colour, hinted with its name; one for every
// castle present, in record order. A kingdom neither none nor 0..5 is a RangeError.
std::vector<MapMarker> CastleMarkers(const SaveImage& image, int cell, const Decode1251& decode);

// The ultimate artifact's marker stands one cell left of its place.
MarkerPlace GrailMarkPlace(std::uint8_t x, std::uint8_t y, int cell);

}  // namespace z2
