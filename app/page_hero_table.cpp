#include "app/window_tables.h"

namespace z2 {

namespace {

constexpr ControlRow kHeroPage[] = {
    {"HeroNameBox", Kind::ComboBox, "HeroPrimarySkillsTab", {88, 8, 200, 22}, 0, ""},
    {"Art1", Kind::ComboBox, "ArtifactsTab", {56, 8, 200, 22}, 0, ""},
    {"ArtPopupMenu", Kind::PopupMenu, "", {}, 0, ""},
};

}  // namespace

const std::span<const ControlRow> HeroPageRows{kHeroPage};

}  // namespace z2
