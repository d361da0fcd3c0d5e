#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "savegame/errors.h"

namespace z2 {

// Hints and texts that carry no data of the save; the language switch sets them.
extern const LocalText HintCheatCodes;
extern const LocalText HintGrailButton;
extern const LocalText TxtMapPreview;
extern const LocalText HintOpenFile;
extern const LocalText HintSaveFile;
extern const LocalText TxtSpreadArmies;
extern const LocalText TxtBunchArmy;
extern const LocalText TxtOpenPuzzle;

// Warning hint of the attack and defence images when a value exceeds what
// the game handles.
extern const LocalText MsgAttackDefenceExceed;

// Items of the heading selector by heading 0..7: the eight Russian names,
// then the eight English ones.
inline constexpr std::size_t DirectionCount = 8;
extern const std::array<std::string_view, 2 * DirectionCount> DirectionNames;

// The mage-guild spell selectors of the castle page.
extern const std::array<std::string_view, 16> GuildSpellComponentNames;

// Index of the first entry of `list` equal to `text`, character for character.
std::optional<std::size_t> findEntry(std::span<const std::string_view> list, std::string_view text);

// A hint that equals an entry of the other language's list becomes the entry
// at the same index of the current language's list; any other hint comes back
// unchanged. Both lists have the same length.
std::string translateEntry(std::string_view hint, std::span<const std::string_view> otherList,
                           std::span<const std::string_view> currentList);

// Replaces the first place where `from` occurs in `text`, letter case aside
// (Cyrillic included), by `to`; later places stay. An empty `from` changes nothing.
std::string replaceFirstOccurrence(std::string_view text, std::string_view from, std::string_view to);

}  // namespace z2
