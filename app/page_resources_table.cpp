#include "app/window_tables.h"

namespace z2 {

namespace {

constexpr ControlRow kResourcesPage[] = {
    {"ResourcesTeams", Kind::Label, "ResourcesTab", team_row::TeamsCaption, 0, "Команды:"},
    {"ResourcesHuman", Kind::Label, "ResourcesTab", team_row::HumanCaption, 0, "Человек:"},
    {"ResColorButton", Kind::SpeedButton, "ResourcesTab", team_row::HumanButton, 1000, ""},
    {"ResourcesComp", Kind::Label, "ResourcesTab", team_row::CompCaption, 0, "Компьютер:"},
};

}  // namespace

const std::span<const ControlRow> ResourcesPageRows{kResourcesPage};

}  // namespace z2
