#include "app/window_tables.h"

namespace z2 {

namespace {

constexpr ControlRow kCastlePage[] = {
    {"CastleNameBox", Kind::ComboBox, "CastleBuildingsPage", {64, 8, 200, 22}, 0, ""},
    {"GroupBox2", Kind::GroupBox, "GarrisonPage", {4, 4, 496, 160}, 0, "Доступно для набора:"},
    // The formation of the castle's captain, shown with the castle.
    {"CaptainSpreadFormation", Kind::Image, "GarrisonPage", {20, 400, 30, 20}, 0, ""},
    {"CaptainGroupedFormation", Kind::Image, "GarrisonPage", {90, 400, 30, 20}, 0, ""},
};

}  // namespace

const std::span<const ControlRow> CastlePageRows{kCastlePage};

}  // namespace z2
