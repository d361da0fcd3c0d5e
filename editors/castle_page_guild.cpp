// The castle page's mage guild: its level buttons and its spell slots.
#include "editors/castle_page.h"

#include "platform/hints.h"
#include "platform/utf8_text.h"
#include "savegame/castle/buildings.h"
#include "savegame/castle/mage_guild.h"
#include "savegame/tables/spell_hints.h"

#include <QAbstractButton>
#include <QComboBox>

namespace z2 {

void CastlePage::MagicTowerChange(QObject* sender) {
    if (!state_.EditsEnabled) return;
    CastleCopy& castle = state_.CurrentCastle;
    QAbstractButton& libraryBox = building(LibraryTag);
    const bool library = HasLibrary(castle, libraryBox.isChecked());
    int level = castle.get(castle::GuildLevel);
    if (sender == &libraryBox) {
        // A Wizard's library adds a spell on every level the guild has, and
        // takes it back with it; in other races that box is no library.
        if (castle.get(castle::CastleRace) != WizardRace || level < 1 || level > GuildLevelCount) return;
    } else {
        level = GuildLevelOfTag(tagOf(sender));
        castle.set(castle::GuildLevel, static_cast<std::uint8_t>(level));
        // No guild keeps the counts it had.
    }
    if (level != 0) {
        const auto counts = GuildSpellCounts(level, library);
        for (std::size_t l = 0; l < counts.size(); ++l) castle.set(castle::GuildSpellCounts[l + 1], counts[l]);
    }
    castleChanged();
}

void CastlePage::DepictMagicGuildSpells() {
    const CastleCopy& castle = state_.CurrentCastle;
    const bool wizard = castle.get(castle::CastleRace) == WizardRace;
    for (int level = 1; level <= GuildLevelCount; ++level) {
        spellSlot(level, GuildSlotCount(level)).setVisible(wizard);
        const std::vector<int> items = GuildSpellItems(castle, level);
        for (int slot = 1; slot <= GuildSlotCount(level); ++slot) {
            // A spell not on the level's list shows no item, so that no spell
            // of an earlier castle stands in its place.
            const int item = items[static_cast<std::size_t>(slot - 1)];
            QComboBox& list = spellSlot(level, slot);
            list.setCurrentIndex(item);
            setHint(list, item == NoItem ? QString() : fromUtf8(text(SpellHints, state_.LangIndex, GuildSpell(level, item))));
        }
    }
}

void CastlePage::SpellChange(int level, int slot) {
    const int slotCount = GuildSlotCount(level);
    std::vector<int> items;
    for (int s = 1; s <= slotCount; ++s) items.push_back(spellSlot(level, s).currentIndex());
    QComboBox& chosen = spellSlot(level, slot);
    ChooseGuildSpell(items, slot - 1, !spellSlot(level, slotCount).isHidden(), chosen.count());
    for (int s = 1; s <= slotCount; ++s) spellSlot(level, s).setCurrentIndex(items[static_cast<std::size_t>(s - 1)]);
    setHint(chosen, fromUtf8(text(SpellHints, state_.LangIndex, GuildSpell(level, chosen.currentIndex()))));
    StoreGuildSpells(state_.CurrentCastle, level, items);
    castleChanged();
}

}  // namespace z2
