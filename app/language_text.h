#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "savegame/tables/two_language_table.h"

namespace z2 {

// Hints and texts that carry no data of the save; the language switch sets them.
inline constexpr TwoLanguageTable<1> HintCheatCodes{"Признак использования чит-кодов", "Cheat codes usage indication"};
inline constexpr TwoLanguageTable<1> HintGrailButton{
    "Нажмите и удерживайте, чтобы посмотреть координаты Ultimate Artifact",
    "Press and hold to view the Ultimate Artifact coordinates"};
inline constexpr TwoLanguageTable<1> TxtMapPreview{"Просмотр карты", "Map preview"};
inline constexpr TwoLanguageTable<1> HintOpenFile{"Открыть файл", "Open file"};
inline constexpr TwoLanguageTable<1> HintSaveFile{"Сохранить файл", "Save file"};
inline constexpr TwoLanguageTable<1> TxtSpreadArmies{"Рассредоточить войска", "Spread armies"};
inline constexpr TwoLanguageTable<1> TxtBunchArmy{"Сгруппировать войска", "Bunch army together"};
inline constexpr TwoLanguageTable<1> TxtOpenPuzzle{"Открыть всю карту-загадку", "Open the Puzzle"};

// Warning hint of the attack and defence images when a value exceeds what the
// game handles; the heading line and the advice line stand apart by an empty line.
inline constexpr TwoLanguageTable<1> MsgAttackDefenceExceed{
    "Превышение очков Атаки/Защиты\r\n\n"
    "Из-за бага в классических Zorvak II во время битвы Атака/Защита некоторых\r\n"
    "монстров станет отрицательной, что катастрофически уменьшит их\r\n"
    "характеристики\r\n\n"
    "Рекомендуется уменьшить параметр",

    "Attack/Defence points exceedance\r\n\n"
    "An Attack/Defence of some monsters will become negative\r\n"
    "due to classic Zorvak II game bug. It will catostrophically\r\n"
    "decrese their characteristics\r\n\n"
    "It is recommended to decrease the parameter"};

// The kingdom colours by KingdomColor, as their pictures show them; a screen
// reader reads them before what the picture stands for.
inline constexpr TwoLanguageTable<7> KingdomColourNames{
    "Синий", "Зелёный", "Красный", "Жёлтый", "Оранжевый", "Фиолетовый", "Серый",
    "Blue", "Green", "Red", "Yellow", "Orange", "Purple", "Grey"};

// Items of the heading selector by heading 0..7.
inline constexpr TwoLanguageTable<8> DirectionNames{
    "Север", "Северо-Восток", "Восток", "Юго-Восток", "Юг", "Юго-Запад", "Запад", "Северо-Запад",
    "North", "North-East", "East", "South-East", "South", "South-West", "West", "North-West"};

// The mage-guild spell selectors of the castle page.
inline constexpr std::array<std::string_view, 16> GuildSpellComponentNames{
    "Spell11", "Spell12", "Spell13", "Spell14", "Spell21", "Spell22", "Spell23", "Spell24",
    "Spell31", "Spell32", "Spell33", "Spell41", "Spell42", "Spell43", "Spell51", "Spell52"};

// Index of the first entry of `list` equal to `text`, character for character.
std::optional<std::size_t> findEntry(std::span<const std::string_view> list, std::string_view text);

// A hint that equals an entry of the other language's list becomes the entry
// at the same index of the current language's list; any other hint comes back
// unchanged. An empty hint thus stays empty.
std::string translateEntry(std::string_view hint, std::span<const std::string_view> otherList,
                           std::span<const std::string_view> currentList);

// The same for a hint that holds an entry of `table`, now shown in `langIndex`.
template <std::size_t N>
std::string translateEntry(std::string_view hint, const TwoLanguageTable<N>& table, int langIndex) {
    return translateEntry(hint, table.entries(1 - langIndex), table.entries(langIndex));
}

// An artifact's hint now shown in `langIndex`. One that holds the other
// language's Spell Scroll text is taken as that text followed by a spell's
// entry: it becomes the current scroll text followed by the same spell's
// current entry, and a spell part that is no entry stays as it is. Any other
// hint is looked up in ArtifactHints.
std::string translateArtifactHint(std::string_view hint, int langIndex);

// Replaces the first place where `from` occurs in `text`, letter case aside
// (Cyrillic included), by `to`; later places stay. An empty `from` changes nothing.
std::string replaceFirstOccurrence(std::string_view text, std::string_view from, std::string_view to);

// `text` with the first place where `from` occurs taken out and `to` put at
// its end; unchanged when `from` does not occur in it.
std::string exchangeForEnding(std::string_view text, std::string_view from, std::string_view to);

// The loss hint `hint` of a save whose LossCondition is `lossCondition`, now
// shown in `langIndex`: the words of the other language are exchanged in
// place, so the castle, the hero or the numbers of the time limit stay. Under
// any other LossCondition the hint becomes the current language's LoseAll text.
std::string translateLossHint(std::string_view hint, std::uint8_t lossCondition, int langIndex);

}  // namespace z2
