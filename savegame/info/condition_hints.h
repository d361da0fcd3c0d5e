#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "savegame/images.h"
#include "savegame/info/field_text.h"

namespace z2 {

// LossCondition; any other value counts as LoseAll.
enum LossKind : std::uint8_t { LoseAll, LoseCastle, LoseHero, TimeLimit };

// The pictures of the conditions: WinCondition and LossCondition index their
// picture lists; an index beyond its list shows no picture.
std::uint8_t VictoryPicture(const SaveImage& image);
std::uint8_t LossPicture(const SaveImage& image);

// The hints of the conditions in language `lang`, UTF-8: the victory hint
// wrapped at 45 columns, the loss hint not wrapped.
// Each lookup is range-checked: a castle that no record stands at, a hero
// above 53, an artifact parameter above 104 or an impossible alliance is a
// RangeError.
std::string VictoryHint(const SaveImage& image, int lang, const Decode1251& decode, std::string_view thousandsSeparator);
std::string LossHint(const SaveImage& image, int lang, const Decode1251& decode);

}  // namespace z2
