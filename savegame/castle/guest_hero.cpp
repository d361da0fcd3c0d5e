/*
 * Assembles the multi-line hint for a visiting hero by reading his record in the save image.
 */
#include "savegame/castle/guest_hero.h"

#include "savegame/tables/names.h"
#include "savegame/tables/two_language_table.h"

namespace z2 {

std::string GuestHeroHint(const SaveImage& image, std::size_t h, const Decode1251& decode) {
    const std::size_t base = Heroes.at(h);
    // Moves a record field to this hero's place in the image; the byte is promoted to int, so
    // to_string gives digits. Only the name goes through decode.
    const auto line = [&](const char* label, Field<std::uint8_t> field) {
        return "\r\n" + std::string(label) + std::to_string(image.get(base + field));
    };
    return decode(HeroName(image, h)) + " - " + std::string(entry(RaceNames, image.get(base + hero::HeroRace))) +
           line("Attack:          ", hero::HeroAttack) + line("Defence:       ", hero::HeroDefence) +
           line("Spell Power:  ", hero::HeroSpellPower) + line("Knowledge:   ", hero::HeroKnowledge);
}

}  // namespace z2
