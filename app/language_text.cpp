/*
 * Carries already shown hints from one interface language to the other by recognising the old
 * language's words in them, so names and numbers inside a hint survive. Whole-entry lookup serves
 * hints that equal a table entry, while substring exchange serves hints that mix fixed words with
 * data. The old language is taken as 1 - langIndex, so langIndex must be 0 or 1 and the hint must
 * still be in the other language.
 */
#include "app/language_text.h"
#include "app/ui_text.h"

#include "savegame/ids.h"
#include "savegame/info/condition_hints.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/spell_hints.h"

#include <QString>
#include <algorithm>

namespace z2 {

std::optional<std::size_t> findEntry(std::span<const std::string_view> list, std::string_view text) {
    const auto found = std::find(list.begin(), list.end(), text);
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

std::string translateEntry(std::string_view hint, std::span<const std::string_view> otherList,
                           std::span<const std::string_view> currentList) {
    const auto index = findEntry(otherList, hint);
    if (!index) return std::string(hint);
    // The two lists may differ in length, so an index found in one is checked before it is used in
    // the other.
    if (*index >= currentList.size()) throw RangeError("text list entry out of range");
    return std::string(currentList[*index]);
}

std::string translateArtifactHint(std::string_view hint, int langIndex) {
    const QString scroll = fromUtf8(text(ArtifactHints, 1 - langIndex, ArtSpellScroll));
    const QString whole = fromUtf8(hint);
    if (!whole.contains(scroll)) return translateEntry(hint, ArtifactHints, langIndex);
    const std::string spell = whole.mid(scroll.size()).toStdString();
    return std::string(text(ArtifactHints, langIndex, ArtSpellScroll)) + translateEntry(spell, SpellHints, langIndex);
}

std::string replaceFirstOccurrence(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    QString result = fromUtf8(text);
    const QString pattern = fromUtf8(from);
    // Case folding keeps the length, so the match is as long as the pattern.
    const qsizetype at = result.indexOf(pattern, 0, Qt::CaseInsensitive);
    if (at < 0) return std::string(text);
    // Position and length both count UTF-16 units of the converted strings; byte counts of the
    // UTF-8 input would cut Cyrillic text in the wrong place.
    result.replace(at, pattern.size(), fromUtf8(to));
    return result.toStdString();
}

std::string exchangeForEnding(std::string_view text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    // An empty `from` is found at 0, so without its own test `to` would still be appended. The
    // match is case-sensitive: "a-b-c" with "-b" and "+d" gives "a-c+d".
    if (from.empty() || at == std::string_view::npos) return std::string(text);
    std::string result(text);
    result.erase(at, from.size());
    return result.append(to);
}

std::string translateLossHint(std::string_view hint, std::uint8_t lossCondition, int langIndex) {
    const auto exchange = [langIndex](std::string_view in, const auto& table, std::size_t i) {
        return replaceFirstOccurrence(in, text(table, 1 - langIndex, i), text(table, langIndex, i));
    };
    switch (lossCondition) {
    case LoseCastle:
    case LoseHero: return exchange(hint, LossConditionTexts, lossCondition);
    case TimeLimit: {
        const std::string words = exchange(hint, LossConditionTexts, TimeLimit);
        // Each exchange works on the previous one's result and changes one occurrence, leaving the
        // numbers between the words alone.
        return exchange(exchange(words, TxtWeek, 0), TxtDay, 0);
    }
    default: return std::string(text(LossConditionTexts, langIndex, LoseAll));
    }
}

}  // namespace z2
