#include "app/language_text.h"

#include <QString>
#include <algorithm>

namespace z2 {

const LocalText HintCheatCodes{"Признак использования чит-кодов", "Cheat codes usage indication"};
const LocalText HintGrailButton{"Нажмите и удерживайте, чтобы посмотреть координаты Ultimate Artifact",
                                "Press and hold to view the Ultimate Artifact coordinates"};
const LocalText TxtMapPreview{"Просмотр карты", "Map preview"};
const LocalText HintOpenFile{"Открыть файл", "Open file"};
const LocalText HintSaveFile{"Сохранить файл", "Save file"};
const LocalText TxtSpreadArmies{"Рассредоточить войска", "Spread armies"};
const LocalText TxtBunchArmy{"Сгруппировать войска", "Bunch army together"};
const LocalText TxtOpenPuzzle{"Открыть всю карту-загадку", "Open the Puzzle"};

// The heading line and the advice line stand apart by an empty line.
const LocalText MsgAttackDefenceExceed{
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

const std::array<std::string_view, 2 * DirectionCount> DirectionNames{
    "Север", "Северо-Восток", "Восток", "Юго-Восток", "Юг", "Юго-Запад", "Запад", "Северо-Запад",
    "North", "North-East",    "East",   "South-East", "South", "South-West", "West", "North-West"};

const std::array<std::string_view, 16> GuildSpellComponentNames{
    "Spell11", "Spell12", "Spell13", "Spell14", "Spell21", "Spell22", "Spell23", "Spell24",
    "Spell31", "Spell32", "Spell33", "Spell41", "Spell42", "Spell43", "Spell51", "Spell52"};

std::optional<std::size_t> findEntry(std::span<const std::string_view> list, std::string_view text) {
    const auto found = std::find(list.begin(), list.end(), text);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

std::string translateEntry(std::string_view hint, std::span<const std::string_view> otherList,
                           std::span<const std::string_view> currentList) {
    const auto index = findEntry(otherList, hint);
    if (!index) return std::string(hint);
    if (*index >= currentList.size()) throw RangeError("Text list entry out of range");
    return std::string(currentList[*index]);
}

std::string replaceFirstOccurrence(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QString pattern = QString::fromUtf8(from.data(), static_cast<qsizetype>(from.size()));
    const qsizetype at = result.indexOf(pattern, 0, Qt::CaseInsensitive);
    if (at < 0) return std::string(text);
    result.replace(at, pattern.size(), QString::fromUtf8(to.data(), static_cast<qsizetype>(to.size())));
    return result.toStdString();
}

}  // namespace z2
