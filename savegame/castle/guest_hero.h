#pragma once

#include <cstddef>
#include <string>

#include "savegame/info/field_text.h"

namespace z2 {

// The hint of the picture of hero h visiting a castle, in UTF-8: his name and
// race, then his attack, defence, spell power and knowledge, one a line after
// its padded label. A hero or race outside its table is a RangeError.
std::string GuestHeroHint(const SaveImage& image, std::size_t h, const Decode1251& decode);

}  // namespace z2
