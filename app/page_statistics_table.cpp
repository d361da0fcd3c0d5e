/*
 * Describes the hero and castle statistics tabs in one constant ControlRow table. Both tabs have a
 * team strip, a button for all records and a scroll box, and in the scroll box stands one template
 * row of controls. The template's controls carry a stat_tag value that names their group, such as
 * HeroImage or CastleLabel, while the fixed controls have tag 0 or a button number. Within a group
 * the order in the table is the order of the columns, so moving a line changes which column a
 * control stands for. Both templates close with a bevel at 255, making them 258 high.
 */
#include "app/window_tables.h"

#include "savegame/statistics/block_names.h"

namespace z2 {

namespace {

// The tables scroll below the team buttons of their tab.
constexpr QRect TableArea{0, 40, FormClientWidth - 16, FormClientHeight - 136};
// Shared by both tabs. It takes its top from team_row, so it stays level with the strip, but its
// left edge is fixed.
constexpr QRect AllButton{400, team_row::Top, 96, 22};
// Lies inside the scroll box, over the place of the template row, and its rows keep tag 0 so that
// they do not count among the template's controls.
constexpr QRect NoRecordsText{8, 8, 300, 17};

using namespace stat_tag;

// The template row of each table, inside its scroll box; bevels, images and
// labels each in the order of their columns. A label the fill gives a number
// is as wide as three digits and ends where its one-digit design caption did.
constexpr int artLeft(int slot) { return 223 + 35 * ((slot - 1) % 7); }
// Two rows of seven: slot 7 stands at (433, 8) and slot 8 wraps to (223, 47). The step of 35
// leaves a gap of 1 between the 34-wide pictures, and the last one ends at 467, inside Bevel3,
// which reaches 473.
constexpr int artTop(int slot) { return slot <= 7 ? 8 : 47; }
// The argument is the left edge of a caption 8 wide; the box grows to the left, so its right edge
// stays at left + 8. digits(83, 55) gives a box from 75 to 91.
constexpr QRect digits(int left, int top) { return {left - 8, top, 16, 12}; }

// The number must be a digit, since it is both spelled into the name and used for the place. Skill
// 1 spans 55 to 106 and skill 8 spans 419 to 470, inside Bevel2, which ends at 474.
#define Z2_SKILL(n) {"SkillsStatisticsPage" #n, Kind::Image, "ScrollBox1", {55 + 52 * (n - 1), 95, 51, 44}, HeroImage, ""}
// Slot order matters here as well: the fourteen pictures follow the eight skills under the same
// HeroImage tag, so the tag alone does not tell a skill from an artifact.
#define Z2_ART(n) {"ArtsStatisticsPage" #n, Kind::Image, "ScrollBox1", {artLeft(n), artTop(n), 34, 36}, HeroImage, ""}
// The left edge is an argument because the columns are not quite even: the first six are 52 apart,
// then come steps of 53 and 51 (358, 411, 462). Level 1 spans 90 to 106 and so ends flush with the
// picture of skill 1.
#define Z2_SKILL_LEVEL(n, left) {"StatisticsSkill" #n, Kind::Label, "ScrollBox1", digits(left, 128), HeroLabel, ""}

// Do not sort by name: Image42 stands before Image41 because the creature cells run left to right
// at 56, 135, 214, 293 and 372. The castle half lists the six lower cells first, from Image63, and
// then the five upper ones, from Image15; the count labels from Label71 follow the same sequence,
// so cell and count pair up by position. The BackUp pictures hang on the tab and not in the scroll
// box, with tag 0, which keeps them out of the template. In the button tags, 2006 and 3006 mean
// all records, six above the human team's button.
constexpr ControlRow kStatisticsPage[] = {
    {"StatisticsHeroesTeam", Kind::Label, "StatisticsHeroTab", team_row::TeamsCaption, 0, "Команды:"},
    {"StatisticsHeroesHuman", Kind::Label, "StatisticsHeroTab", team_row::HumanCaption, 0, "Человек:"},
    {"StatisticsPageHeroHumanTeam", Kind::SpeedButton, "StatisticsHeroTab", team_row::HumanButton, 2000, ""},
    {"StatisticsHeroesComp", Kind::Label, "StatisticsHeroTab", team_row::CompCaption, 0, "Компьютер:"},
    {"AllHeroes", Kind::SpeedButton, "StatisticsHeroTab", AllButton, 2006, "Все Герои"},
    {"ScrollBox1", Kind::ScrollBox, "StatisticsHeroTab", TableArea, 0, ""},
    {"NoHeroText", Kind::StaticText, "ScrollBox1", NoRecordsText, 0, "У данного Игрока нет Героев"},
    // The pictures of empty cells and of the marks, copied into the cells.
    {"BackUpSkills", Kind::Image, "StatisticsHeroTab", {0, 0, 75, 65}, 0, ""},
    {"BackUpArts", Kind::Image, "StatisticsHeroTab", {0, 0, 62, 64}, 0, ""},
    {"BackUpMonsters", Kind::Image, "StatisticsHeroTab", {0, 0, 75, 95}, 0, ""},
    {"StatisticsPageBoatImage", Kind::Image, "StatisticsHeroTab", {0, 0, 20, 20}, 0, ""},
    {"StatisticsHeroPageJailImage", Kind::Image, "StatisticsHeroTab", {0, 0, 20, 20}, 0, ""},

    {"Bevel4", Kind::Bevel, "ScrollBox1", {51, 147, 401, 105}, HeroBevel, ""},
    {"Bevel3", Kind::Bevel, "ScrollBox1", {217, 3, 256, 85}, HeroBevel, ""},
    {"Bevel2", Kind::Bevel, "ScrollBox1", {51, 91, 423, 52}, HeroBevel, ""},
    {"Bevel1", Kind::Bevel, "ScrollBox1", {51, 24, 162, 46}, HeroBevel, ""},
    {"Bevel5", Kind::Bevel, "ScrollBox1", {0, 255, 476, 3}, HeroBevel, ""},

    {"HeroPortrait0w0", Kind::Image, "ScrollBox1", {3, 8, 45, 41}, HeroPortrait, ""},
    {"AttackPic", Kind::Image, "ScrollBox1", {57, 29, 37, 37}, HeroImage, ""},
    {"DefencePic", Kind::Image, "ScrollBox1", {95, 29, 37, 37}, HeroImage, ""},
    {"SpellPowerPic", Kind::Image, "ScrollBox1", {133, 29, 37, 37}, HeroImage, ""},
    {"KnowledgePic", Kind::Image, "ScrollBox1", {171, 29, 37, 37}, HeroImage, ""},
    Z2_SKILL(1), Z2_SKILL(2), Z2_SKILL(3), Z2_SKILL(4), Z2_SKILL(5), Z2_SKILL(6), Z2_SKILL(7), Z2_SKILL(8),
    Z2_ART(1), Z2_ART(2), Z2_ART(3), Z2_ART(4), Z2_ART(5), Z2_ART(6), Z2_ART(7),
    Z2_ART(8), Z2_ART(9), Z2_ART(10), Z2_ART(11), Z2_ART(12), Z2_ART(13), Z2_ART(14),
    {"Image39", Kind::Image, "ScrollBox1", {56, 152, 75, 95}, HeroImage, ""},
    {"Image40", Kind::Image, "ScrollBox1", {135, 152, 75, 95}, HeroImage, ""},
    {"Image42", Kind::Image, "ScrollBox1", {214, 152, 75, 95}, HeroImage, ""},
    {"Image41", Kind::Image, "ScrollBox1", {293, 152, 75, 95}, HeroImage, ""},
    {"Image43", Kind::Image, "ScrollBox1", {372, 152, 75, 95}, HeroImage, ""},
    {"Image12", Kind::Image, "ScrollBox1", {9, 96, 32, 32}, HeroImage, ""},
    {"Image1", Kind::Image, "ScrollBox1", {140, 6, 16, 16}, HeroImage, ""},
    {"StatisticsHeroPageInJailImage", Kind::Image, "ScrollBox1", {9, 157, 32, 29}, HeroImage, ""},

    {"Label34", Kind::Label, "ScrollBox1", digits(83, 55), HeroLabel, ""},
    {"Label33", Kind::Label, "ScrollBox1", digits(121, 55), HeroLabel, ""},
    {"Label31", Kind::Label, "ScrollBox1", digits(159, 55), HeroLabel, ""},
    {"Label25", Kind::Label, "ScrollBox1", digits(198, 55), HeroLabel, ""},
    {"Label24", Kind::Label, "ScrollBox1", {85, 232, 42, 13}, HeroLabel, ""},
    {"Label8", Kind::Label, "ScrollBox1", {164, 232, 42, 13}, HeroLabel, ""},
    {"Label7", Kind::Label, "ScrollBox1", {243, 232, 42, 13}, HeroLabel, ""},
    {"Label6", Kind::Label, "ScrollBox1", {322, 232, 42, 13}, HeroLabel, ""},
    {"Label5", Kind::Label, "ScrollBox1", {402, 232, 42, 13}, HeroLabel, ""},
    Z2_SKILL_LEVEL(1, 98), Z2_SKILL_LEVEL(2, 150), Z2_SKILL_LEVEL(3, 202), Z2_SKILL_LEVEL(4, 254),
    Z2_SKILL_LEVEL(5, 306), Z2_SKILL_LEVEL(6, 358), Z2_SKILL_LEVEL(7, 411), Z2_SKILL_LEVEL(8, 462),
    {"Label35", Kind::Label, "ScrollBox1", {3, 129, 45, 11}, HeroLabel, ""},
    {"StatisticsPageName", Kind::Label, "ScrollBox1", {53, 8, 85, 13}, HeroLabel, ""},
    {"StatPageHeroLevelLabel", Kind::Label, "ScrollBox1", {3, 54, 44, 13}, HeroLabel, "Уровень"},
    {"Label83", Kind::Label, "ScrollBox1", {19, 68, 15, 13}, HeroLabel, ""},

    {"StatisticsCastlesTeam", Kind::Label, "StatisticsCastleTab", team_row::TeamsCaption, 0, "Команды:"},
    {"StatisticsCastlesHuman", Kind::Label, "StatisticsCastleTab", team_row::HumanCaption, 0, "Человек:"},
    {"StatisticsPageCastleHumanTeam", Kind::SpeedButton, "StatisticsCastleTab", team_row::HumanButton, 3000, ""},
    {"StatisticsCastlesComp", Kind::Label, "StatisticsCastleTab", team_row::CompCaption, 0, "Компьютер:"},
    {"AllCastles", Kind::SpeedButton, "StatisticsCastleTab", AllButton, 3006, "Все Замки"},
    {"ScrollBox2", Kind::ScrollBox, "StatisticsCastleTab", TableArea, 0, ""},
    {"NoCastleText", Kind::StaticText, "ScrollBox2", NoRecordsText, 0, "У данного Игрока нет Замков"},

    {"Bevel6", Kind::Bevel, "ScrollBox2", {7, 147, 467, 104}, CastleBevel, ""},
    {"Bevel10", Kind::Bevel, "ScrollBox2", {0, 255, 476, 3}, CastleBevel, ""},
    {"Bevel7", Kind::Bevel, "ScrollBox2", {73, 21, 401, 105}, CastleBevel, ""},

    {"Image63", Kind::Image, "ScrollBox2", {11, 152, 75, 95}, CastleCell, ""},
    {"Image64", Kind::Image, "ScrollBox2", {88, 152, 75, 95}, CastleCell, ""},
    {"Image65", Kind::Image, "ScrollBox2", {165, 152, 75, 95}, CastleCell, ""},
    {"Image66", Kind::Image, "ScrollBox2", {242, 152, 75, 95}, CastleCell, ""},
    {"Image67", Kind::Image, "ScrollBox2", {319, 152, 75, 95}, CastleCell, ""},
    {"Image68", Kind::Image, "ScrollBox2", {396, 152, 75, 95}, CastleCell, ""},
    {"Image15", Kind::Image, "ScrollBox2", {78, 27, 75, 95}, CastleCell, ""},
    {"Image16", Kind::Image, "ScrollBox2", {157, 27, 75, 95}, CastleCell, ""},
    {"Image17", Kind::Image, "ScrollBox2", {236, 27, 75, 95}, CastleCell, ""},
    {"Image18", Kind::Image, "ScrollBox2", {315, 27, 75, 95}, CastleCell, ""},
    {"Image19", Kind::Image, "ScrollBox2", {394, 27, 75, 95}, CastleCell, ""},
    {"CastleImage0w0", Kind::Image, "ScrollBox2", {14, 24, 46, 22}, CastlePicture, ""},
    {"Image2", Kind::Image, "ScrollBox2", {29, 2, 16, 16}, CastlePicture, ""},
    {"StatisticsCastlePageOccupiedByHeroImage", Kind::Image, "ScrollBox2", {16, 74, 45, 41}, CastleGuest, ""},

    {"Label71", Kind::Label, "ScrollBox2", {41, 232, 42, 13}, CastleLabel, ""},
    {"Label72", Kind::Label, "ScrollBox2", {119, 232, 42, 13}, CastleLabel, ""},
    {"Label73", Kind::Label, "ScrollBox2", {197, 232, 42, 13}, CastleLabel, ""},
    {"Label74", Kind::Label, "ScrollBox2", {274, 232, 42, 13}, CastleLabel, ""},
    {"Label36", Kind::Label, "ScrollBox2", {350, 232, 42, 13}, CastleLabel, ""},
    {"Label82", Kind::Label, "ScrollBox2", {426, 232, 42, 13}, CastleLabel, ""},
    {"Label75", Kind::Label, "ScrollBox2", {108, 106, 42, 13}, CastleLabel, ""},
    {"Label76", Kind::Label, "ScrollBox2", {187, 106, 42, 13}, CastleLabel, ""},
    {"Label77", Kind::Label, "ScrollBox2", {266, 106, 42, 13}, CastleLabel, ""},
    {"Label78", Kind::Label, "ScrollBox2", {345, 106, 42, 13}, CastleLabel, ""},
    {"Label79", Kind::Label, "ScrollBox2", {424, 106, 42, 13}, CastleLabel, ""},
    {"CastleNewLabel0w0", Kind::Label, "ScrollBox2", {2, 52, 72, 13}, CastleLabel, ""},
    {"GarrisonLabel", Kind::Label, "ScrollBox2", {204, 3, 100, 16}, CastleLabel, "Гарнизон"},
    {"PickUpAvailableLabel", Kind::Label, "ScrollBox2", {182, 129, 160, 16}, CastleLabel, "Доступно для набора"},
};

#undef Z2_SKILL
#undef Z2_ART
#undef Z2_SKILL_LEVEL

}  // namespace

// The span only points at the table, which is enough because a constexpr array at namespace scope
// lasts as long as the program. Its length follows the array, so added rows need no change here.
const std::span<const ControlRow> StatisticsPageRows{kStatisticsPage};

}  // namespace z2
