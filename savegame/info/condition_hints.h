#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "savegame/images.h"
#include "savegame/info/field_text.h"

namespace z2 {

// Pictures and hints of the victory and loss conditions in language `lang`.
// A picture index beyond its picture list shows no picture.
struct ConditionHints {
    std::uint8_t victoryPicture;  // WinCondition
    std::string victoryHint;      // UTF-8, wrapped at 45 columns
    std::uint8_t lossPicture;     // LossCondition
    std::string lossHint;         // UTF-8, not wrapped
};

ConditionHints FillConditionHints(const SaveImage& image, int lang, const Decode1251& decode,
                                  std::string_view thousandsSeparator);

// The two hints on their own, as the language switch rebuilds them.
// Each lookup is range-checked: a castle that no record stands at, a hero
// above 53, an artifact parameter above 104 or an impossible alliance is a
// RangeError.
std::string VictoryHint(const SaveImage& image, int lang, const Decode1251& decode, std::string_view thousandsSeparator);
std::string LossHint(const SaveImage& image, int lang, const Decode1251& decode);

}  // namespace z2
