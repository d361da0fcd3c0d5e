/*
 * Reads single hero and kingdom fields for display and writes nothing back. The two text functions
 * share one number formatter, and the castle countdown follows the hero's owner byte to that
 * kingdom's record.
 */
#include "savegame/hero/hero_values.h"

#include "savegame/hero/levels.h"
#include "savegame/ids.h"
#include "savegame/info/number_format.h"

namespace z2 {
namespace {

constexpr std::uint8_t HasCastle = 0xFF;  // DaysWithoutCastle of a kingdom with a castle

}  // namespace

std::int32_t Experience(const HeroCopy& hero) { return static_cast<std::int32_t>(hero.get(hero::HeroExperience)); }

std::string ExperienceText(const HeroCopy& hero, std::string_view thousandsSeparator) {
    return FormatNumber(Experience(hero), thousandsSeparator);
}

std::string NextLevelText(int level, std::string_view thousandsSeparator) {
    return FormatNumber(FindNextLevel(level), thousandsSeparator);
}

std::optional<int> DaysWithoutCastle(const SaveImage& image, const HeroCopy& hero) {
    const std::uint8_t owner = hero.get(hero::OwnerKingdom);
    // Has to precede the kingdom lookup: NoKingdom is 0xFF, far above the last kingdom number, so
    // the lookup would fail.
    if (owner == NoKingdom) return std::nullopt;
    const std::uint8_t days = image.get(Kingdoms.at(owner) + kingdom::DaysWithoutCastle);
    if (days == HasCastle) return std::nullopt;
    return days;
}

}  // namespace z2
