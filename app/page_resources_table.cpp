/*
 * Describes the resources tab as a constant ControlRow table: a strip for the teams on top, seven
 * resource rows on the left and five rows of kingdom facts on the right. One macro produces the
 * four controls of a resource row, while the facts are written out singly. The strip takes its
 * rectangles from team_row, as the two statistics tabs do, so changing those constants moves it on
 * all three.
 */
#include "app/window_tables.h"

namespace z2 {

namespace {

// Left, one row per resource: its picture and amount, the picture of its mine
// and how many of them the kingdom holds. Right, the kingdom's income, towns,
// lighthouses and obelisks.
constexpr int resourceTop(int row) { return 48 + 44 * row; }
constexpr QRect resourcePicture(int row) { return {8, resourceTop(row), 40, 32}; }
// The 5 centres a 22-high edit on the 32-high picture (5 + 11 = 16), just as the 8 in mineCount
// does for 16-high text.
constexpr QRect resourceAmount(int row) { return {54, resourceTop(row) + 5, 100, 22}; }
constexpr QRect minePicture(int row) { return {170, resourceTop(row), 40, 32}; }
constexpr QRect mineCount(int row) { return {216, resourceTop(row) + 8, 40, 16}; }

// Names are passed whole because they follow no common pattern: wood goes with SawMilImage, ore
// with OreMineImage.
#define Z2_RESOURCE_ROW(row, resource, amount, mine, count)                              \
    {resource, Kind::Image, "ResourcesTab", resourcePicture(row), 0, ""},                \
    {amount, Kind::SpinEdit, "ResourcesTab", resourceAmount(row), 0, ""},                \
    {mine, Kind::Image, "ResourcesTab", minePicture(row), 0, ""},                        \
    {count, Kind::Label, "ResourcesTab", mineCount(row), 0, "0"}

constexpr int FactLeft = 290;
// Has the same start and step as resourceTop, so row 1 begins at 92 on both sides; change the two
// together to keep them level.
constexpr int factTop(int row) { return 48 + 44 * row; }
constexpr QRect factPicture(int row) { return {FactLeft, factTop(row), 40, 32}; }
constexpr QRect factValue(int row) { return {FactLeft + 46, factTop(row) + 8, 120, 16}; }

// The team button's tag is 1000, apart from the 2000 and 3000 of its counterparts in the
// statistics table. Fact row 0 has no picture, so its caption starts at FactLeft itself.
constexpr ControlRow kResourcesPage[] = {
    {"ResourcesTeams", Kind::Label, "ResourcesTab", team_row::TeamsCaption, 0, "Команды:"},
    {"ResourcesHuman", Kind::Label, "ResourcesTab", team_row::HumanCaption, 0, "Человек:"},
    {"ResColorButton", Kind::SpeedButton, "ResourcesTab", team_row::HumanButton, 1000, ""},
    {"ResourcesComp", Kind::Label, "ResourcesTab", team_row::CompCaption, 0, "Компьютер:"},

    Z2_RESOURCE_ROW(0, "WoodImage", "WoodQty", "SawMilImage", "WoodMineValue"),
    Z2_RESOURCE_ROW(1, "HgImage", "HgQty", "HgLabImage", "HgMineValue"),
    Z2_RESOURCE_ROW(2, "OreImage", "OreQty", "OreMineImage", "OreMineValue"),
    Z2_RESOURCE_ROW(3, "SulfurImage", "SulfurQty", "SulfurMineImage", "SulfurMineValue"),
    Z2_RESOURCE_ROW(4, "CrystalsImage", "CrystalsQty", "CrystalsMineImage", "CrystalsMineValue"),
    Z2_RESOURCE_ROW(5, "GemsImage", "GemsQty", "GemsMineImage", "GemsMineValue"),
    Z2_RESOURCE_ROW(6, "GoldImage", "GoldQty", "GoldMineImage", "GoldMineValue"),

    {"GoldPerDayLabel", Kind::Label, "ResourcesTab", {FactLeft, factTop(0) + 8, 100, 16}, 0, "Доход в день:"},
    {"GoldPerDay", Kind::Label, "ResourcesTab", {FactLeft + 104, factTop(0) + 8, 100, 16}, 0, ""},
    {"ResCastle", Kind::Image, "ResourcesTab", factPicture(1), 0, ""},
    {"ResPageCastlesNum", Kind::Label, "ResourcesTab", factValue(1), 0, "0"},
    {"ResTent", Kind::Image, "ResourcesTab", factPicture(2), 0, ""},
    {"ResPageTentsNum", Kind::Label, "ResourcesTab", factValue(2), 0, "0"},
    {"LighthouseImage", Kind::Image, "ResourcesTab", factPicture(3), 0, ""},
    {"LighthouseValue", Kind::Label, "ResourcesTab", factValue(3), 0, "0"},
    {"ObeliskImage", Kind::Image, "ResourcesTab", factPicture(4), 0, ""},
    {"ObeliskVisitedValue", Kind::Label, "ResourcesTab", factValue(4), 0, "-/-"},
    {"ViewPuzzle", Kind::SpeedButton, "ResourcesTab", {FactLeft + 120, factTop(4), 40, 32}, 0, ""},
};

#undef Z2_RESOURCE_ROW

}  // namespace

const std::span<const ControlRow> ResourcesPageRows{kResourcesPage};

}  // namespace z2
