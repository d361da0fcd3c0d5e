/*
 * Collects the spells a hero's worn scrolls carry into a set and supplies the matching hint. Two
 * scrolls with the same spell set the same bit once.
 */
#include "savegame/hero/spell_scrolls.h"

#include <string>

#include "savegame/errors.h"
#include "savegame/ids.h"
#include "savegame/layout.h"
#include "savegame/tables/messages.h"

namespace z2 {

bool KeepsScrollSpells(std::uint8_t gameEdition) { return gameEdition == GameEditionExpansion; }

SpellSet ScrollMarkedSpells(const HeroCopy& hero) {
    SpellSet spells;
    for (std::size_t slot = 1; slot <= hero::ArtifactSlots.count; ++slot) {
        const std::uint8_t spell = hero.get(hero::ScrollSpells[slot]);
        // The 0xFF test comes before the range check, since an empty spell byte would otherwise
        // throw. Spell bytes beside other artifacts are ignored, whatever they hold.
        if (hero.get(hero::ArtifactSlots[slot]) != ArtSpellScroll || spell == EmptySlot) continue;
        if (spell >= SpellCount) throw RangeError("scroll spell " + std::to_string(spell) + " outside 0..64");
        spells.set(spell);
    }
    return spells;
}

std::string_view ScrollSpellHint(int lang, bool checked) { return text(SpellScrollSpellHints, lang, checked ? 1 : 0); }

}  // namespace z2
