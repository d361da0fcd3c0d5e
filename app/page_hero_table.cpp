/*
 * Lays out three hero tabs in one constant ControlRow table: the general tab, the army and the
 * skills. Small constexpr functions turn a row or slot number into a rectangle, and two macros
 * join those rectangles to generated names, so one macro call yields the three controls of a slot.
 * Rows inside a group box are measured from that box and not from the tab, which is why DateBox
 * starts at (300, 60) while its first caption is at (10, 22). HeroPageRows hands out the finished
 * table.
 */
#include "app/window_tables.h"

namespace z2 {

namespace {

// The general sub-tab: the hero selector, level and experience, movement and
// mana, then the attributes and the location in two group boxes.
constexpr QRect caption(int left, int top, int width) { return {left, top + 3, width, 16}; }
// The edit takes the row's top as given, while caption() adds 3 for its lower text, so passing the
// same top to both centres them on one line: for top 142 the text spans 145 to 161 and the edit
// 142 to 164, both centred on 153.
constexpr QRect spin(int left, int top) { return {left, top, 80, 22}; }

// The date of the save: three captions with their spin edits, one per row.
constexpr QRect DateBox{300, 60, 190, 100};
// Rows count from 0. Row 2 puts the text at 74 and its edit at 71, ending at 93 inside the box's
// height of 100, so a fourth row would need a taller DateBox.
constexpr QRect dateCaption(int row) { return {10, 22 + 26 * row, 70, 16}; }
constexpr QRect dateInput(int row) { return {90, 19 + 26 * row, 80, 22}; }

// The four attributes, one row each: picture, value, and for attack and
// defence the warning beside the value.
constexpr QRect attributePicture(int row) { return {10, 20 + 30 * row, 64, 24}; }
// Picture, value and warning are 24, 22 and 20 high, so their tops differ by 1 to centre all three
// on 32 + 30 * row. Row 3 ends at 134, within the 146 of HeroCharacteristics.
constexpr QRect attributeValue(int row) { return {82, 21 + 30 * row, 80, 22}; }
constexpr QRect attributeWarning(int row) { return {168, 22 + 30 * row, 20, 20}; }

// The army: five slots, three on the first row and two on the second, each a
// caption, the creature list and its count; the formation beside slot 5.
constexpr int ArmyColumn = 165;
// A slot needs 146 of this: the caption, the list from 20 to 119 and the count from 124 to 146.
// The remaining 14 separate the two rows.
constexpr int ArmyRow = 160;
// Slots count from 1: slot 3 stands at (338, 8), slot 4 wraps to (8, 168) and slot 5 is at (173,
// 168). The Formation box fills the free sixth cell with written-out coordinates (338, 168), so a
// change to ArmyColumn or ArmyRow must be carried over to it by hand.
constexpr int armyLeft(int slot) { return 8 + ArmyColumn * ((slot - 1) % 3); }
constexpr int armyTop(int slot) { return 8 + ArmyRow * ((slot - 1) / 3); }
constexpr QRect armyCaption(int slot) { return {armyLeft(slot), armyTop(slot), 80, 16}; }
constexpr QRect armyList(int slot) { return {armyLeft(slot), armyTop(slot) + 20, 120, 99}; }
constexpr QRect armyCount(int slot) { return {armyLeft(slot), armyTop(slot) + 124, 80, 22}; }

// #n becomes a string literal that joins its neighbours, so slot 2 yields Army2, HeroMonsterSlot2
// and HeroMonsterSlot2Qty. A constant passed instead of a digit would put its own name into the
// control names.
#define Z2_ARMY_SLOT(n)                                                                              \
    {"Army" #n, Kind::Label, "ArmyTab", armyCaption(n), 0, "Слот " #n ":"},                        \
    {"HeroMonsterSlot" #n, Kind::PictureComboBox, "ArmyTab", armyList(n), 0, ""},                  \
    {"HeroMonsterSlot" #n "Qty", Kind::SpinEdit, "ArmyTab", armyCount(n), 0, ""}

// The skills: eight slots, four on a row, each a caption, the skill list and
// its level list below it.
constexpr int skillLeft(int slot) { return 8 + 125 * ((slot - 1) % 4); }
// Slot 4 ends the first row at (383, 8) and slot 5 opens the second at (8, 138).
constexpr int skillTop(int slot) { return 8 + 130 * ((slot - 1) / 4); }

// The skill list ends at 20 + 69 = 89 below the slot's top and the level list spans 94 to 116, so
// a row step under 116 in skillTop would make the two rows overlap.
#define Z2_SKILL_SLOT(n)                                                                                         \
    {"SkillLabel" #n, Kind::Label, "SkillsTab", {skillLeft(n), skillTop(n), 80, 16}, 0, "Навык " #n ":"},       \
    {"Skill" #n, Kind::PictureComboBox, "SkillsTab", {skillLeft(n), skillTop(n) + 20, 100, 69}, 0, ""},          \
    {"Skill" #n "Level", Kind::ComboBox, "SkillsTab", {skillLeft(n), skillTop(n) + 94, 100, 22}, 0, ""}

// The renaming edit and its two buttons span 88 to 308, inside the selector's 88 to 318, so they
// cover it and the two sets cannot be used side by side. Group boxes and the popup menu stand
// above the rows that name them as parent. OnlyVisible has the one non-zero tag, -1.
constexpr ControlRow kHeroPage[] = {
    {"HeroName", Kind::Label, "HeroPrimarySkillsTab", caption(8, 8, 78), 0, "Имя Героя:"},
    {"HeroNameBox", Kind::PictureComboBox, "HeroPrimarySkillsTab", {88, 8, 230, 50}, 0, ""},
    // The renaming editor, over the selector while it is open.
    {"NewHeroName", Kind::Edit, "HeroPrimarySkillsTab", {88, 8, 170, 22}, 0, ""},
    {"NewHeroNameOKButton", Kind::SpeedButton, "HeroPrimarySkillsTab", {262, 8, 22, 22}, 0, ""},
    {"NewHeroNameCancelButton", Kind::SpeedButton, "HeroPrimarySkillsTab", {286, 8, 22, 22}, 0, ""},
    {"HeroPopUpMenu", Kind::PopupMenu, "", {}, 0, ""},
    {"RenameHero", Kind::MenuItem, "HeroPopUpMenu", {}, 0, "Переименовать Героя"},
    {"OnlyVisible", Kind::CheckBox, "HeroPrimarySkillsTab", {8, 62, 290, 20}, -1, "Показывать только действующих Героев"},
    {"HeroImage", Kind::Image, "HeroPrimarySkillsTab", {8, 88, 50, 46}, 0, ""},
    {"Level", Kind::Label, "HeroPrimarySkillsTab", caption(66, 88, 90), 0, "Уровень:"},
    {"HeroesLvl", Kind::Label, "HeroPrimarySkillsTab", caption(160, 88, 60), 0, ""},
    {"HeroExpirience", Kind::Label, "HeroPrimarySkillsTab", caption(66, 110, 90), 0, "Опыт:"},
    {"Expirience", Kind::Label, "HeroPrimarySkillsTab", caption(160, 110, 120), 0, ""},
    {"HeroCommonPageInJailImage", Kind::Image, "HeroPrimarySkillsTab", {262, 90, 20, 20}, 0, ""},
    {"HeroMovement", Kind::Label, "HeroPrimarySkillsTab", caption(8, 142, 100), 0, "Запас хода:"},
    {"Movement", Kind::SpinEdit, "HeroPrimarySkillsTab", spin(110, 142), 0, ""},
    {"HeroMana", Kind::Label, "HeroPrimarySkillsTab", caption(8, 168, 100), 0, "Запас маны:"},
    {"ManaQty", Kind::SpinEdit, "HeroPrimarySkillsTab", spin(110, 168), 0, ""},
    {"NoCastleDaysLeft", Kind::Label, "HeroPrimarySkillsTab", caption(8, 194, 160), 0, "Осталось дней без Замка:"},
    {"CastleOutDays", Kind::Label, "HeroPrimarySkillsTab", caption(170, 194, 40), 0, ""},

    {"HeroCharacteristics", Kind::GroupBox, "HeroPrimarySkillsTab", {4, 220, 286, 146}, 0, "Характеристики Героя:"},
    {"Image44", Kind::Image, "HeroCharacteristics", attributePicture(0), 0, ""},
    {"Attack", Kind::SpinEdit, "HeroCharacteristics", attributeValue(0), 0, ""},
    {"AttackAttantionImage", Kind::Image, "HeroCharacteristics", attributeWarning(0), 0, ""},
    {"Image45", Kind::Image, "HeroCharacteristics", attributePicture(1), 0, ""},
    {"Defence", Kind::SpinEdit, "HeroCharacteristics", attributeValue(1), 0, ""},
    {"DefenceAttantionImage", Kind::Image, "HeroCharacteristics", attributeWarning(1), 0, ""},
    {"Image46", Kind::Image, "HeroCharacteristics", attributePicture(2), 0, ""},
    {"SpellPower", Kind::SpinEdit, "HeroCharacteristics", attributeValue(2), 0, ""},
    {"Image47", Kind::Image, "HeroCharacteristics", attributePicture(3), 0, ""},
    {"Knowledge", Kind::SpinEdit, "HeroCharacteristics", attributeValue(3), 0, ""},

    {"HeroPosition", Kind::GroupBox, "HeroPrimarySkillsTab", {300, 170, 200, 130}, 0, "Местоположение Героя:"},
    {"CoordinateX", Kind::Label, "HeroPosition", caption(8, 20, 90), 0, "Координата X:"},
    {"CoordX", Kind::SpinEdit, "HeroPosition", spin(104, 20), 0, ""},
    {"CoordinateY", Kind::Label, "HeroPosition", caption(8, 46, 90), 0, "Координата Y:"},
    {"CoordY", Kind::SpinEdit, "HeroPosition", spin(104, 46), 0, ""},
    {"Trend", Kind::Label, "HeroPosition", caption(8, 72, 90), 0, "Направление:"},
    {"Direction", Kind::ComboBox, "HeroPosition", {104, 72, 90, 22}, 0, ""},
    {"HeroCommonPageInBoatImage", Kind::Image, "HeroPosition", {8, 100, 20, 20}, 0, ""},

    {"Date", Kind::GroupBox, "HeroPrimarySkillsTab", DateBox, 0, "Дата:"},
    {"GameMonth", Kind::Label, "Date", dateCaption(0), 0, "Месяц:"},
    {"MonthInput", Kind::SpinEdit, "Date", dateInput(0), 0, ""},
    {"GameWeek", Kind::Label, "Date", dateCaption(1), 0, "Неделя:"},
    {"WeekInput", Kind::SpinEdit, "Date", dateInput(1), 0, ""},
    {"GameDay", Kind::Label, "Date", dateCaption(2), 0, "День:"},
    {"DayInput", Kind::SpinEdit, "Date", dateInput(2), 0, ""},

    Z2_ARMY_SLOT(1), Z2_ARMY_SLOT(2), Z2_ARMY_SLOT(3), Z2_ARMY_SLOT(4), Z2_ARMY_SLOT(5),
    {"Formation", Kind::GroupBox, "ArmyTab", {338, 168, 160, 60}, 0, "Группировка войск:"},
    {"ArmySpreadFormation", Kind::Image, "Formation", {20, 26, 30, 20}, 0, ""},
    {"ArmyGrouppedFormation", Kind::Image, "Formation", {90, 26, 30, 20}, 0, ""},
    Z2_SKILL_SLOT(1), Z2_SKILL_SLOT(2), Z2_SKILL_SLOT(3), Z2_SKILL_SLOT(4),
    Z2_SKILL_SLOT(5), Z2_SKILL_SLOT(6), Z2_SKILL_SLOT(7), Z2_SKILL_SLOT(8),
};

#undef Z2_ARMY_SLOT
#undef Z2_SKILL_SLOT

}  // namespace

const std::span<const ControlRow> HeroPageRows{kHeroPage};

}  // namespace z2
