/*
 * Describes the general information tab as a constant ControlRow table whose visible controls sit
 * in one group box. The layout is a grid of rows 26 apart: captions with fields on the left and,
 * from row 2 on, a second column of short facts on the right. rowTop(), label() and field() turn a
 * row number into coordinates, so controls given the same row stay level when the grid changes.
 * The teams and the description take the last two rows.
 */
#include "app/window_tables.h"

namespace z2 {

namespace {

// A column of captions with their fields beside them, and a right-hand column
// of the shorter facts. Labels sit a little lower than the edits they name.
constexpr int rowTop(int row) { return 24 + 26 * row; }
// The extra 3 brings the 16-high text to the middle of a 21-high field: in row 2 the field starts
// at 76 and the label at 79.
constexpr QRect label(int left, int row, int width) { return {left, rowTop(row) + 3, width, 16}; }
constexpr QRect field(int left, int row, int width) { return {left, rowTop(row), width, 21}; }

constexpr int CaptionLeft = 10;
constexpr int CaptionWidth = 130;
constexpr int FieldLeft = 145;
// Reaches 145 + 345 = 490, the right edge of DescriptionBox too, and so runs across the fact
// column. That is why the facts start below the two long fields.
constexpr int LongField = 345;
// Ends at 295, just short of FactLeft; a field that shares its row with a fact can be at most 163
// wide.
constexpr int ShortField = 150;
constexpr int FactLeft = 308;
constexpr int FactWidth = 150;
// Leaves a gap of 4 after the fact captions, which end at 308 + 150 = 458.
constexpr int FactValueLeft = 462;
// Comes right after the last captioned field, row 7, so another such field means raising this and
// DescriptionRow.
constexpr int TeamsRow = 8;
// The caption's row starts at 258 and the memo 22 lower, spanning 280 to 360 of the group box's
// 372. Moving down by one more row would end it at 386, outside the box.
constexpr int DescriptionRow = 9;

// Go by the Kind column and not by the name: GameNameLabel and GameTypeLabel are edits, while
// MapSizeLabel is a caption. The three personality items carry tags 1, 2 and 3; the other rows
// have 0.
constexpr ControlRow kInfoPage[] = {
    {"GroupBox1", Kind::GroupBox, "CommonGameInfoTab", {4, 4, 500, 372}, 0, "Открытый файл для редактирования:"},
    {"GameFilePath", Kind::Label, "GroupBox1", label(CaptionLeft, 0, CaptionWidth), 0, "Путь:"},
    {"MapPath", Kind::Edit, "GroupBox1", field(FieldLeft, 0, LongField), 0, ""},
    {"MapName", Kind::Label, "GroupBox1", label(CaptionLeft, 1, CaptionWidth), 0, "Название:"},
    {"GameNameLabel", Kind::Edit, "GroupBox1", field(FieldLeft, 1, LongField), 0, ""},
    {"GameVersion", Kind::Label, "GroupBox1", label(CaptionLeft, 2, CaptionWidth), 0, "Версия игры:"},
    {"GameTypeLabel", Kind::Edit, "GroupBox1", field(FieldLeft, 2, ShortField), 0, ""},
    {"MapSizeLabel", Kind::Label, "GroupBox1", label(CaptionLeft, 3, CaptionWidth), 0, "Размер карты:"},
    {"MapSize", Kind::Edit, "GroupBox1", field(FieldLeft, 3, ShortField), 0, ""},
    {"GameDifficultyLabel", Kind::Label, "GroupBox1", label(CaptionLeft, 4, CaptionWidth), 0, "Сложность игры:"},
    {"GameHard", Kind::Edit, "GroupBox1", field(FieldLeft, 4, ShortField), 0, ""},
    {"MapDifficultyLabel", Kind::Label, "GroupBox1", label(CaptionLeft, 5, CaptionWidth), 0, "Сложность карты:"},
    {"MapHard", Kind::Edit, "GroupBox1", field(FieldLeft, 5, ShortField), 0, ""},
    {"Rating", Kind::Label, "GroupBox1", label(CaptionLeft, 6, CaptionWidth), 0, "Рейтинг:"},
    {"RatingValue", Kind::Edit, "GroupBox1", field(FieldLeft, 6, ShortField), 0, ""},
    {"DaysSpentLabel", Kind::Label, "GroupBox1", label(CaptionLeft, 7, CaptionWidth), 0, "Сыграно дней:"},
    {"DaysSpentValue", Kind::Edit, "GroupBox1", field(FieldLeft, 7, ShortField), 0, ""},

    {"ConditionOfWin", Kind::Label, "GroupBox1", label(FactLeft, 2, FactWidth), 0, "Условия победы:"},
    {"WinConditionImage", Kind::Image, "GroupBox1", {FactValueLeft, rowTop(2) + 2, 17, 17}, 0, ""},
    {"ConditionsOfLoose", Kind::Label, "GroupBox1", label(FactLeft, 3, FactWidth), 0, "Условия поражения:"},
    {"LooseConditionImage", Kind::Image, "GroupBox1", {FactValueLeft, rowTop(3) + 2, 17, 17}, 0, ""},
    {"TeamNumbers", Kind::Label, "GroupBox1", label(FactLeft, 4, FactWidth), 0, "Количество команд:"},
    {"NumberOfTeamsLabel", Kind::Label, "GroupBox1", label(FactValueLeft, 4, 20), 0, ""},
    {"CheaterBox", Kind::CheckBox, "GroupBox1", field(FactLeft, 5, FactWidth), 0, "Cheater"},
    {"GrailButton", Kind::SpeedButton, "GroupBox1", {FactLeft, rowTop(6), 26, 26}, 0, ""},
    {"MapViewButton", Kind::SpeedButton, "GroupBox1", {FactLeft + 32, rowTop(6), 26, 26}, 0, ""},
    // Shown while GrailButton is held down; the picture stands right of the text.
    {"GrailCoord", Kind::Label, "GroupBox1", label(FactLeft, 7, FactWidth), 0, "Координаты: "},
    {"GrailImage", Kind::Image, "GroupBox1", {FactLeft, rowTop(7) - 2, 25, 25}, 0, ""},
    {"UltimateArtifactPopUpMenu", Kind::PopupMenu, "", {}, 0, ""},
    {"ChangeUltimateArtifactPopUpMenu", Kind::MenuItem, "UltimateArtifactPopUpMenu", {}, 0, "Изменить Ultimate Artifact"},

    // The computer kingdoms' pictures are made beside CompTeams when a save is read.
    {"HumanTeam", Kind::Label, "GroupBox1", label(CaptionLeft, TeamsRow, 60), 0, "Человек:"},
    {"HumanTeamImage", Kind::Image, "GroupBox1", {75, rowTop(TeamsRow) + 3, 16, 16}, 0, ""},
    {"CompTeams", Kind::Label, "GroupBox1", label(105, TeamsRow, 75), 0, "Компьютер:"},
    {"PersonalityPopupMenu", Kind::PopupMenu, "", {}, 0, ""},
    {"Warrior1", Kind::MenuItem, "PersonalityPopupMenu", {}, 1, "Warrior"},
    {"Builder1", Kind::MenuItem, "PersonalityPopupMenu", {}, 2, "Builder"},
    {"Explorer1", Kind::MenuItem, "PersonalityPopupMenu", {}, 3, "Explorer"},

    {"MapDescription", Kind::Label, "GroupBox1", label(CaptionLeft, DescriptionRow, CaptionWidth), 0, "Описание:"},
    {"DescriptionBox", Kind::Memo, "GroupBox1", {CaptionLeft, rowTop(DescriptionRow) + 22, 480, 80}, 0, ""},
};

}  // namespace

const std::span<const ControlRow> InfoPageRows{kInfoPage};

}  // namespace z2
