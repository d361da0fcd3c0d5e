#include "app/window_tables.h"

namespace z2 {

namespace {

// The date of the save: three captions with their spin edits, one per row.
constexpr QRect DateBox{300, 60, 190, 100};
constexpr QRect dateCaption(int row) { return {10, 22 + 26 * row, 70, 16}; }
constexpr QRect dateInput(int row) { return {90, 19 + 26 * row, 80, 22}; }

constexpr ControlRow kHeroPage[] = {
    {"HeroNameBox", Kind::ComboBox, "HeroPrimarySkillsTab", {88, 8, 200, 22}, 0, ""},
    {"OnlyVisible", Kind::CheckBox, "HeroPrimarySkillsTab", {8, 34, 290, 20}, -1, "Показывать только действующих Героев"},
    {"Date", Kind::GroupBox, "HeroPrimarySkillsTab", DateBox, 0, "Дата:"},
    {"GameMonth", Kind::Label, "Date", dateCaption(0), 0, "Месяц:"},
    {"MonthInput", Kind::SpinEdit, "Date", dateInput(0), 0, ""},
    {"GameWeek", Kind::Label, "Date", dateCaption(1), 0, "Неделя:"},
    {"WeekInput", Kind::SpinEdit, "Date", dateInput(1), 0, ""},
    {"GameDay", Kind::Label, "Date", dateCaption(2), 0, "День:"},
    {"DayInput", Kind::SpinEdit, "Date", dateInput(2), 0, ""},
    {"Art1", Kind::ComboBox, "ArtifactsTab", {56, 8, 200, 22}, 0, ""},
    {"ArtPopupMenu", Kind::PopupMenu, "", {}, 0, ""},
};

}  // namespace

const std::span<const ControlRow> HeroPageRows{kHeroPage};

}  // namespace z2
