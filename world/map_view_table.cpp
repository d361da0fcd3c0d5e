/*
 * Lists the controls of the map preview window as data for the window builder. The toggles stand
 * in the top row, the legend below them and the map under both.
 */
#include "world/window_tables.h"

namespace z2 {

namespace {

// The size of MapImage is only a starting value, since the form resizes it to the loaded map. Its
// top stays at 87, just below the legend, which ends at 31 + 55 = 86.
constexpr ControlRow kMapView[] = {
    {"CastleDrawButton", Kind::SpeedButton, "", {4, 4, 23, 22}, 0, ""},
    {"HeroesDrawButton", Kind::SpeedButton, "", {28, 4, 23, 22}, 0, ""},
    {"ShowGrailOnMap", Kind::SpeedButton, "", {53, 4, 23, 22}, 0, ""},
    // The legend; its left edge is set to centre it over the map.
    {"Legenda", Kind::Bevel, "", {32, 31, 265, 55}, 0, ""},
    {"LegendaLabel", Kind::Label, "Legenda", {8, 2, 120, 16}, 0, "Легенда:"},
    {"Image2", Kind::Image, "Legenda", {10, 19, 72, 12}, 0, ""},
    {"LegendaHeroesLabel", Kind::Label, "Legenda", {84, 16, 46, 16}, 0, ""},
    {"Image1", Kind::Image, "Legenda", {132, 19, 84, 12}, 0, ""},
    {"LegendaCastlesLabel", Kind::Label, "Legenda", {217, 16, 46, 16}, 0, ""},
    {"ShowOnMapGrailImage", Kind::Image, "Legenda", {90, 33, 18, 18}, 0, ""},
    {"Label4", Kind::Label, "Legenda", {109, 36, 150, 16}, 0, "- Ultimate Artifact"},
    {"MapImage", Kind::Image, "", {0, 87, 362, 362}, 0, ""},
};

}  // namespace

const std::span<const ControlRow> MapViewRows{kMapView};

}  // namespace z2
