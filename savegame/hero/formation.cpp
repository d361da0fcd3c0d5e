/*
 * Reads and writes one flag bit of a hero's formation byte; the setter reads the byte first and
 * changes that bit alone.
 */
#include "savegame/hero/formation.h"

namespace z2 {
namespace {

constexpr std::uint8_t GroupedBit = 0x80;

}  // namespace

bool IsGrouped(const HeroCopy& hero) { return (hero.get(hero::ArmyFormation) & GroupedBit) != 0; }

void SetGrouped(HeroCopy& hero, bool grouped) {
    const std::uint8_t byte = hero.get(hero::ArmyFormation);
    hero.set(hero::ArmyFormation, static_cast<std::uint8_t>(grouped ? byte | GroupedBit : byte & ~GroupedBit));
}

}  // namespace z2
