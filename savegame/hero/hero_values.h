#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "savegame/editing/working_copies.h"
#include "savegame/images.h"

// Values of the hero page's general sub-tab. Numbers are written in groups of
// three digits with the system's thousands separator, which the caller passes.
namespace z2 {

// HeroExperience read as signed: a stored value of 2^31 or more is negative.
std::int32_t Experience(const HeroCopy& hero);

std::string ExperienceText(const HeroCopy& hero, std::string_view thousandsSeparator);

// The experience of level `level` + 1 (FindNextLevel).
std::string NextLevelText(int level, std::string_view thousandsSeparator);

// The days the hero's kingdom has left without a castle; none for a hero of no
// kingdom or a kingdom that has a castle. A kingdom above 5 is a RangeError.
std::optional<int> DaysWithoutCastle(const SaveImage& image, const HeroCopy& hero);

}  // namespace z2
