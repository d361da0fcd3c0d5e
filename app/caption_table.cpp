/*
 * Holds the Russian and English captions of the window's controls as constant data, one row for
 * each control name, and publishes them as a read-only view. Each row gives the Russian text, the
 * English text and the name, in that order. The names are those under which controls are
 * registered, such as OpenMenu or RegExt in the main window, so a control renamed elsewhere needs
 * its row changed as well. The array stays private to this file, and other code reaches the rows
 * through CaptionTable. The row count is checked during compilation, so a table of the wrong
 * length does not build.
 */
#include "app/caption_table.h"

#include <iterator>

namespace z2 {
namespace {

// The last field is a key, not display text, and has to match the control's name letter for
// letter, so spellings such as ShpinxAbandoned and RiddleLabe must not be tidied here alone. Equal
// captions are repeated when several controls need them, as in rows 30 and 35. The trailing
// numbers are zero-based positions, and numbered runs keep their order: slot n is row 42 + n in
// the move menu and row 107 + n among the artifact labels, so slot 14 is found at 56 and 121. A
// row inserted in the middle shifts all later numbers.
constexpr CaptionRow kCaptionRows[] = {
    {"Путь:", "Path:", "GameFilePath"},  // 0
    {"Открытый файл для редактирования:", "File to edit:", "GroupBox1"},  // 1
    {"Название:", "Map Name:", "MapName"},  // 2
    {"Сложность игры:", "Game Difficulty:", "GameDifficultyLabel"},  // 3
    {"Сложность карты:", "Map Difficulty:", "MapDifficultyLabel"},  // 4
    {"Версия игры:", "Game Version:", "GameVersion"},  // 5
    {"Размер карты:", "Map Size:", "MapSizeLabel"},  // 6
    {"Условия победы:", "Win Condition:", "ConditionOfWin"},  // 7
    {"Условия поражения:", "Lose Condition:", "ConditionsOfLoose"},  // 8
    {"Описание:", "Description:", "MapDescription"},  // 9
    {"Количество команд:", "Number of Teams:", "TeamNumbers"},  // 10
    {"Человек:", "Human:", "HumanTeam"},  // 11
    {"Компьютер:", "Computer:", "CompTeams"},  // 12
    {"Рейтинг:", "Rating:", "Rating"},  // 13
    {"Сыграно дней:", "Days spent:", "DaysSpentLabel"},  // 14
    {"Файл", "File", "FileMenu"},  // 15
    {"Открыть", "Open", "OpenMenu"},  // 16
    {"Сохранить", "Save", "SaveMenu"},  // 17
    {"Выход", "Exit", "ExitMenu"},  // 18
    {"Настройки", "Settings", "SettingsMenu"},  // 19
    {"Язык", "Language", "LanguageMenu"},  // 20
    {"Русский", "Russian", "RussianLangMenu"},  // 21
    {"Английский", "English", "EnglishLangMenu"},  // 22
    {"Ассоциировать сохранения с программой", "Associate saves with the program", "RegExt"},  // 23
    {"Помощь", "Help", "HelpMenu"},  // 24
    {"О Программе", "About", "AboutMenu"},  // 25
    {"Карта", "Map", "MapMenu"},  // 26
    {"Открыть всю водную поверхность", "Open the entire water surface", "MakeAllWaterVisible"},  // 27
    {"Открыть всю карту", "Open the enire map", "MakeAllMapVisible"},  // 28
    {"Открыть Карту-Загадку", "Open Puzzle", "MakeAllPuzzleVisible"},  // 29
    {"Изменить Ultimate Artifact", "Change Ultimate Artifact", "ChangeUltimateArtifactMenu"},  // 30
    {"Переименовать Замок", "Rename Castle", "RenameCastle"},  // 31
    {"Выбрать Заклинание", "Select Spell", "PopUpSelectSpell"},  // 32
    {"Сменить тип Замка", "Change Castle Type", "ChangeCastleType"},  // 33: a castle command never offered; no control has this name
    {"Переименовать Героя", "Rename Hero", "RenameHero"},  // 34
    {"Изменить Ultimate Artifact", "Change Ultimate Artifact", "ChangeUltimateArtifactPopUpMenu"},  // 35
    {"Команды:", "Teams:", "ResourcesTeams"},  // 36
    {"Человек:", "Human:", "ResourcesHuman"},  // 37
    {"Компьютер:", "Computer:", "ResourcesComp"},  // 38
    {"Количество", "Quantity", "Quantity1"},  // 39: this row and the next name no control of the main window
    {"Количество", "Quantity", "Quantity2"},  // 40
    {"Доход в день:", "Daily income:", "GoldPerDayLabel"},  // 41
    {"Переместить в слот", "Move to Slot", "RemoveToSlot"},  // 42
    {"Слот 1", "Slot 1", "RemoveSlot1"},  // 43
    {"Слот 2", "Slot 2", "RemoveSlot2"},  // 44
    {"Слот 3", "Slot 3", "RemoveSlot3"},  // 45
    {"Слот 4", "Slot 4", "RemoveSlot4"},  // 46
    {"Слот 5", "Slot 5", "RemoveSlot5"},  // 47
    {"Слот 6", "Slot 6", "RemoveSlot6"},  // 48
    {"Слот 7", "Slot 7", "RemoveSlot7"},  // 49
    {"Слот 8", "Slot 8", "RemoveSlot8"},  // 50
    {"Слот 9", "Slot 9", "RemoveSlot9"},  // 51
    {"Слот 10", "Slot 10", "RemoveSlot10"},  // 52
    {"Слот 11", "Slot 11", "RemoveSlot11"},  // 53
    {"Слот 12", "Slot 12", "RemoveSlot12"},  // 54
    {"Слот 13", "Slot 13", "RemoveSlot13"},  // 55
    {"Слот 14", "Slot 14", "RemoveSlot14"},  // 56
    {"Инфо", "Info", "CommonGameInfoTab"},  // 57
    {"Герой", "Hero", "CommonHeroInfoTab"},  // 58
    {"Общие", "Summary", "HeroPrimarySkillsTab"},  // 59
    {"Артефакты", "Artifacts", "ArtifactsTab"},  // 60
    {"Навыки", "Skills", "SkillsTab"},  // 61
    {"Армия", "Troops", "ArmyTab"},  // 62
    {"Заклинания", "Spells", "SpellsTab"},  // 63
    {"Ресурсы", "Resources", "ResourcesTab"},  // 64
    {"Замок", "Castle", "CastleTab"},  // 65
    {"Статистика", "Statistics", "StatisticsTab"},  // 66
    {"Герои", "Heroes", "StatisticsHeroTab"},  // 67
    {"Замки", "Castles", "StatisticsCastleTab"},  // 68
    {"Имя Героя:", "Hero Name:", "HeroName"},  // 69
    {"Дата:", "Date:", "Date"},  // 70
    {"Месяц:", "Month:", "GameMonth"},  // 71
    {"Неделя:", "Week:", "GameWeek"},  // 72
    {"День:", "Day:", "GameDay"},  // 73
    {"Показывать только действующих Героев", "Show only Heroes in use", "OnlyVisible"},  // 74
    {"Уровень:", "Level:", "Level"},  // 75
    {"Опыт:", "Experience:", "HeroExpirience"},  // 76
    {"Запас хода:", "Movement:", "HeroMovement"},  // 77
    {"Запас маны:", "Mana:", "HeroMana"},  // 78
    {"Осталось дней без Замка:", "No Castle days left:", "NoCastleDaysLeft"},  // 79
    {"Характеристики Героя:", "Hero Attributes:", "HeroCharacteristics"},  // 80
    {"Местоположение Героя:", "Hero Location:", "HeroPosition"},  // 81
    {"Координата X:", "Coordinate X:", "CoordinateX"},  // 82
    {"Координата Y:", "Coordinate Y:", "CoordinateY"},  // 83
    {"Направление:", "Direction:", "Trend"},  // 84
    {"Замок:", "Castle:", "CastleName"},  // 85
    {"Общие постройки:", "Common Structures:", "CommonStructures"},  // 86
    {"Постройки", "Buildings", "CastleBuildingsPage"},  // 87
    {"Башня магии:", "Magic Guild:", "MagicGuild"},  // 88
    {"Жилища существ:", "Dwellings:", "CreaturesDwellings"},  // 89
    {"Уровень 1:", "Level 1:", "MagicGuildLevel1Label"},  // 90
    {"Уровень 2:", "Level 2:", "MagicGuildLevel2Label"},  // 91
    {"Уровень 3:", "Level 3:", "MagicGuildLevel3Label"},  // 92
    {"Уровень 4:", "Level 4:", "MagicGuildLevel4Label"},  // 93
    {"Уровень 5:", "Level 5:", "MagicGuildLevel5Label"},  // 94
    {"Герои в Таверне:", "Heroes in Taverna:", "TavernaHeroes"},  // 95
    {"Занят Героем:", "Hero occupies:", "HeroInCastle"},  // 96
    {"Фортификационные сооружения:", "Fortifications:", "Fortifications"},  // 97
    {"Заклинания в Башне Магии", "Magic Guild Spells", "CastleMagicGuildSpells"},  // 98
    {"Армия", "Troops", "GarrisonPage"},  // 99
    {"Уровень 1", "Level 1", "MagicLvl1"},  // 100
    {"Уровень 2", "Level 2", "MagicLvl2"},  // 101
    {"Уровень 3", "Level 3", "MagicLvl3"},  // 102
    {"Уровень 4", "Level 4", "MagicLvl4"},  // 103
    {"Уровень 5", "Level 5", "MagicLvl5"},  // 104
    {"Нет", "None", "MagicLvl0"},  // 105
    {"Гарнизон:", "Garrison:", "GroupBox3"},  // 106
    {"Доступно для набора:", "Available to recruit:", "GroupBox2"},  // 107
    {"Слот 1:", "Slot 1:", "ArtSlot1"},  // 108
    {"Слот 2:", "Slot 2:", "ArtSlot2"},  // 109
    {"Слот 3:", "Slot 3:", "ArtSlot3"},  // 110
    {"Слот 4:", "Slot 4:", "ArtSlot4"},  // 111
    {"Слот 5:", "Slot 5:", "ArtSlot5"},  // 112
    {"Слот 6:", "Slot 6:", "ArtSlot6"},  // 113
    {"Слот 7:", "Slot 7:", "ArtSlot7"},  // 114
    {"Слот 8:", "Slot 8:", "ArtSlot8"},  // 115
    {"Слот 9:", "Slot 9:", "ArtSlot9"},  // 116
    {"Слот 10:", "Slot 10:", "ArtSlot10"},  // 117
    {"Слот 11:", "Slot 11:", "ArtSlot11"},  // 118
    {"Слот 12:", "Slot 12:", "ArtSlot12"},  // 119
    {"Слот 13:", "Slot 13:", "ArtSlot13"},  // 120
    {"Слот 14:", "Slot 14:", "ArtSlot14"},  // 121
    {"Слот 1:", "Slot 1:", "Army1"},  // 122
    {"Слот 2:", "Slot 2:", "Army2"},  // 123
    {"Слот 3:", "Slot 3:", "Army3"},  // 124
    {"Слот 4:", "Slot 4:", "Army4"},  // 125
    {"Слот 5:", "Slot 5:", "Army5"},  // 126
    {"Группировка войск:", "Formation:", "Formation"},  // 127
    {"Уже посещен", "Abandoned", "ShpinxAbandoned"},  // 128: reaches the run-time labels of the sphinx page
    {"Сфинкс", "Sphinx", "SphinxInfoTab"},  // 129
    {"Загадка", "Riddle", "RiddleLabe"},  // 130
    {"Ответ на загадку", "Riddle Answer", "RiddleAnswerLabel"},  // 131
    {"Награда", "Reward", "RewardLabel"},  // 132
    {"Навык 1:", "Skill 1:", "SkillLabel1"},  // 133
    {"Навык 2:", "Skill 2:", "SkillLabel2"},  // 134
    {"Навык 3:", "Skill 3:", "SkillLabel3"},  // 135
    {"Навык 4:", "Skill 4:", "SkillLabel4"},  // 136
    {"Навык 5:", "Skill 5:", "SkillLabel5"},  // 137
    {"Навык 6:", "Skill 6:", "SkillLabel6"},  // 138
    {"Навык 7:", "Skill 7:", "SkillLabel7"},  // 139
    {"Навык 8:", "Skill 8:", "SkillLabel8"},  // 140
    {"Команды:", "Teams:", "StatisticsCastlesTeam"},  // 141
    {"Человек:", "Human:", "StatisticsCastlesHuman"},  // 142
    {"Компьютер:", "Computer:", "StatisticsCastlesComp"},  // 143
    {"Команды:", "Teams:", "StatisticsHeroesTeam"},  // 144
    {"Человек:", "Human:", "StatisticsHeroesHuman"},  // 145
    {"Компьютер:", "Computer:", "StatisticsHeroesComp"},  // 146
    {"Уровень", "Level", "StatPageHeroLevelLabel"},  // 147
    {"Все Герои", "All Heroes", "AllHeroes"},  // 148
    {"Все Замки", "All Castles", "AllCastles"},  // 149
    {"У данного Игрока нет Героев", "This Player has no Heroes", "NoHeroText"},  // 150
    {"У данного Игрока нет Замков", "This Player has no Castles", "NoCastleText"},  // 151
    {"Гарнизон", "Garrison", "GarrisonLabel"},  // 152
    {"Доступно для набора", "Available to recruit", "PickUpAvailableLabel"},  // 153
    {"Барьеры", "Barriers", "BarriersInfoTab"},  // 154
    {"Пароли к барьерам", "Passwords to Barriers", "BarrierPassLabel"},  // 155
    {"Посещение палаток Игроками", "Visiting Tents by Teams", "BarriersTeamsVisitLabel"},  // 156
};
// The array takes its length from its initialiser, so a row added or lost by accident would
// otherwise only change that length. Positions run from 0 to 156, which makes 156 + 1 = 157 rows,
// and CaptionTableRows has to say the same. Adding a row therefore means changing that constant
// too. Only the count is checked here: a misspelt name, two swapped rows or the Russian and
// English texts in the wrong order still compile.
static_assert(std::size(kCaptionRows) == CaptionTableRows);

}  // namespace

// The view copies no rows. It refers to kCaptionRows, which has static storage, so it remains
// valid for the whole run. Its length is part of its type, and both the view and its elements are
// const, so readers can neither redirect it nor alter a caption. Indexing a std::span with [] is
// not required to check bounds, so an index must stay between 0 and 156; a range-based loop keeps
// to that by itself. The initialiser is a constant expression, so the view is ready before any
// dynamic initialisation in other files begins.
const std::span<const CaptionRow, CaptionTableRows> CaptionTable{kCaptionRows};

}  // namespace z2
