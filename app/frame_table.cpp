/*
 * Lays out the fixed frame of the main window: toolbar buttons, the menu tree, and the page
 * controls with their tab sheets. A row names its parent by component name, and every parent
 * stands earlier in the table than its children. The file commands and the info page find controls
 * by these same names, so a renamed row must be renamed there too. Positions come from the form's
 * client size, so the frame follows a change of that size.
 */
#include "app/window_tables.h"

namespace z2 {

namespace {

// Holds the 26-pixel buttons placed at y = 2, with 2 pixels left below them.
constexpr int ToolbarHeight = 30;
// Starts right under the toolbar and takes the rest of the client area, so the two heights always
// add up to FormClientHeight.
constexpr QRect MainPages{0, ToolbarHeight, FormClientWidth, FormClientHeight - ToolbarHeight};
// An inner page control fills the tab sheet it stands on.
constexpr QRect InnerPages{2, 2, FormClientWidth - 10, FormClientHeight - ToolbarHeight - 34};

// Menu items and tab sheets have empty rectangles because their menu or page control places them.
// The language buttons are measured from the right edge: the first ends 38 pixels before it, the
// second starts at 36 and ends at 4, which mirrors the 2-pixel gap and 4-pixel margin on the left.
// The three MakeAll items have no children here; the info page fills their submenus with one item
// per kingdom for each save.
constexpr ControlRow kFrame[] = {
    {"OpenFileButton", Kind::SpeedButton, "", {4, 2, 26, 26}, 0, ""},
    {"SaveButton", Kind::SpeedButton, "", {32, 2, 26, 26}, 0, ""},
    {"RussianLanguageButton", Kind::SpeedButton, "", {FormClientWidth - 70, 2, 32, 26}, 0, "RU"},
    {"EnglishLanguageButton", Kind::SpeedButton, "", {FormClientWidth - 36, 2, 32, 26}, 0, "EN"},

    {"MainMenu", Kind::MainMenu, "", {}, 0, ""},
    {"FileMenu", Kind::MenuItem, "MainMenu", {}, 0, "Файл"},
    {"OpenMenu", Kind::MenuItem, "FileMenu", {}, 0, "Открыть"},
    {"SaveMenu", Kind::MenuItem, "FileMenu", {}, 0, "Сохранить"},
    {"CloseMenu", Kind::MenuItem, "FileMenu", {}, 0, "Закрыть"},
    {"ExitMenu", Kind::MenuItem, "FileMenu", {}, 0, "Выход"},
    {"MapMenu", Kind::MenuItem, "MainMenu", {}, 0, "Карта"},
    {"MakeAllWaterVisible", Kind::MenuItem, "MapMenu", {}, 0, "Открыть всю водную поверхность"},
    {"MakeAllMapVisible", Kind::MenuItem, "MapMenu", {}, 0, "Открыть всю карту"},
    {"MakeAllPuzzleVisible", Kind::MenuItem, "MapMenu", {}, 0, "Открыть Карту-Загадку"},
    {"ChangeUltimateArtifactMenu", Kind::MenuItem, "MapMenu", {}, 0, "Изменить Ultimate Artifact"},
    {"SettingsMenu", Kind::MenuItem, "MainMenu", {}, 0, "Настройки"},
    {"LanguageMenu", Kind::MenuItem, "SettingsMenu", {}, 0, "Язык"},
    {"RussianLangMenu", Kind::MenuItem, "LanguageMenu", {}, 1, "Русский"},
    {"EnglishLangMenu", Kind::MenuItem, "LanguageMenu", {}, 0, "Английский"},
    {"RegExt", Kind::MenuItem, "SettingsMenu", {}, 0, "Ассоциировать сохранения с программой"},
    {"HelpMenu", Kind::MenuItem, "MainMenu", {}, 0, "Помощь"},
    {"LangHelp", Kind::MenuItem, "HelpMenu", {}, 0, "Lang Help"},
    {"AboutMenu", Kind::MenuItem, "HelpMenu", {}, 0, "О Программе"},

    {"PageControl", Kind::PageControl, "", MainPages, 0, ""},
    {"CommonGameInfoTab", Kind::TabSheet, "PageControl", {}, 0, "Инфо"},
    {"CommonHeroInfoTab", Kind::TabSheet, "PageControl", {}, 0, "Герой"},
    {"ResourcesTab", Kind::TabSheet, "PageControl", {}, 0, "Ресурсы"},
    {"CastleTab", Kind::TabSheet, "PageControl", {}, 0, "Замок"},
    {"BarriersInfoTab", Kind::TabSheet, "PageControl", {}, 0, "Барьеры"},
    {"SphinxInfoTab", Kind::TabSheet, "PageControl", {}, 0, "Сфинкс"},
    {"StatisticsTab", Kind::TabSheet, "PageControl", {}, 0, "Статистика"},

    {"PageControl2", Kind::PageControl, "CommonHeroInfoTab", InnerPages, 0, ""},
    {"HeroPrimarySkillsTab", Kind::TabSheet, "PageControl2", {}, 0, "Общие"},
    {"ArtifactsTab", Kind::TabSheet, "PageControl2", {}, 0, "Артефакты"},
    {"SkillsTab", Kind::TabSheet, "PageControl2", {}, 0, "Навыки"},
    {"ArmyTab", Kind::TabSheet, "PageControl2", {}, 0, "Армия"},
    {"SpellsTab", Kind::TabSheet, "PageControl2", {}, 0, "Заклинания"},

    {"PageControl3", Kind::PageControl, "CastleTab", InnerPages, 0, ""},
    {"CastleBuildingsPage", Kind::TabSheet, "PageControl3", {}, 0, "Постройки"},
    {"CastleMagicGuildSpells", Kind::TabSheet, "PageControl3", {}, 0, "Заклинания в Башне Магии"},
    {"GarrisonPage", Kind::TabSheet, "PageControl3", {}, 0, "Армия"},

    {"PageControl1", Kind::PageControl, "StatisticsTab", InnerPages, 0, ""},
    {"StatisticsHeroTab", Kind::TabSheet, "PageControl1", {}, 0, "Герои"},
    {"StatisticsCastleTab", Kind::TabSheet, "PageControl1", {}, 0, "Замки"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count to be changed.
const std::span<const ControlRow> FrameRows{kFrame};

}  // namespace z2
