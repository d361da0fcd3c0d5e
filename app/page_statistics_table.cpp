#include "app/window_tables.h"

namespace z2 {

namespace {

// The tables scroll below the team buttons of their tab.
constexpr QRect TableArea{0, 40, FormClientWidth - 16, FormClientHeight - 136};
constexpr QRect AllButton{400, team_row::Top, 96, 22};

constexpr ControlRow kStatisticsPage[] = {
    {"StatisticsHeroesTeam", Kind::Label, "StatisticsHeroTab", team_row::TeamsCaption, 0, "Команды:"},
    {"StatisticsHeroesHuman", Kind::Label, "StatisticsHeroTab", team_row::HumanCaption, 0, "Человек:"},
    {"StatisticsPageHeroHumanTeam", Kind::SpeedButton, "StatisticsHeroTab", team_row::HumanButton, 2000, ""},
    {"StatisticsHeroesComp", Kind::Label, "StatisticsHeroTab", team_row::CompCaption, 0, "Компьютер:"},
    {"AllHeroes", Kind::SpeedButton, "StatisticsHeroTab", AllButton, 2006, "Все Герои"},
    {"ScrollBox1", Kind::ScrollBox, "StatisticsHeroTab", TableArea, 0, ""},

    {"StatisticsCastlesTeam", Kind::Label, "StatisticsCastleTab", team_row::TeamsCaption, 0, "Команды:"},
    {"StatisticsCastlesHuman", Kind::Label, "StatisticsCastleTab", team_row::HumanCaption, 0, "Человек:"},
    {"StatisticsPageCastleHumanTeam", Kind::SpeedButton, "StatisticsCastleTab", team_row::HumanButton, 3000, ""},
    {"StatisticsCastlesComp", Kind::Label, "StatisticsCastleTab", team_row::CompCaption, 0, "Компьютер:"},
    {"AllCastles", Kind::SpeedButton, "StatisticsCastleTab", AllButton, 3006, "Все Замки"},
    {"ScrollBox2", Kind::ScrollBox, "StatisticsCastleTab", TableArea, 0, ""},
};

}  // namespace

const std::span<const ControlRow> StatisticsPageRows{kStatisticsPage};

}  // namespace z2
