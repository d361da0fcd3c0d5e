/*
 * Converts between a castle's stored guild spells and list positions, and works out slot and spell
 * counts per guild level. GuildSpellItems turns stored spells into items, ChooseGuildSpell
 * resolves duplicates among them after a choice, and StoreGuildSpells writes them back through
 * GuildSpell. The items vector is owned by the caller and holds one entry per slot, the extra slot
 * last. Levels are turned into table indexes by levelIndex, which throws outside 1..5.
 */
#include "savegame/castle/mage_guild.h"

#include "savegame/castle/buildings.h"
#include "savegame/tables/guild_spells.h"

#include <algorithm>

namespace z2 {

namespace {

constexpr std::uint32_t GuildBit = 0x1;

// Spell slots of levels 1..5. A guild offers one spell less than its slots
// on each level it has; the library opens the last slot too.
constexpr std::array<int, GuildLevelCount> SlotCounts{4, 4, 3, 3, 2};

std::size_t levelIndex(int level) {
    if (level < 1 || level > GuildLevelCount) throwIndexOutside(static_cast<std::size_t>(level), 1, GuildLevelCount);
    return static_cast<std::size_t>(level - 1);
}

std::span<const std::uint8_t> spellsOf(int level) { return GuildLevelSpells[levelIndex(level)]; }

// Both steps wrap around the list: with length 5, next turns 4 into 0 and previous turns 0 into 4.
int next(int item, int length) { return item + 1 < length ? item + 1 : 0; }
int previous(int item, int length) { return item > 0 ? item - 1 : length - 1; }

// True when slot `slot` holds an item that one of `others` holds too.
bool collides(const std::vector<int>& items, std::size_t slot, std::size_t othersFrom, std::size_t othersTo) {
    // Without this, two slots with no item would count as duplicates of each other.
    if (items[slot] == NoItem) return false;
    for (std::size_t other = othersFrom; other < othersTo; ++other)
        if (other != slot && items[other] == items[slot]) return true;
    return false;
}

}  // namespace

std::array<std::uint8_t, GuildLevelCount> GuildSpellCounts(int level, bool library) {
    std::array<std::uint8_t, GuildLevelCount> offered{};
    // Level 3 without the library gives 3, 3, 2, 0, 0, and with it 4, 4, 3, 0, 0. A bad level
    // throws in the loop condition, before anything is filled in.
    for (std::size_t l = 0; l <= levelIndex(level); ++l) offered[l] = static_cast<std::uint8_t>(SlotCounts[l] - (library ? 0 : 1));
    return offered;
}

std::optional<int> GuildLevelShown(std::uint32_t buildingBits, std::uint8_t guildLevel) {
    // A clear bit decides the answer whatever level is stored.
    if ((buildingBits & GuildBit) == 0) return 0;
    if (guildLevel >= 1 && guildLevel <= GuildLevelCount) return guildLevel;
    return std::nullopt;
}

bool HasLibrary(const CastleCopy& castle, bool libraryBoxChecked) {
    return libraryBoxChecked && castle.get(castle::CastleRace) == WizardRace;
}

int GuildSlotCount(int level) { return SlotCounts[levelIndex(level)]; }

std::vector<int> GuildSpellItems(const CastleCopy& castle, int level) {
    const std::span<const std::uint8_t> spells = spellsOf(level);
    const auto slots = castle::GuildSpells(static_cast<std::size_t>(level));
    std::vector<int> items;
    for (int s = 0; s < GuildSlotCount(level); ++s) {
        // Looks for the stored SpellId in the level's list, as the item is a position there and
        // not the id itself.
        const auto found = std::find(spells.begin(), spells.end(), castle.get(slots[static_cast<std::size_t>(s)]));
        items.push_back(found == spells.end() ? NoItem : static_cast<int>(found - spells.begin()));
    }
    return items;
}

void ChooseGuildSpell(std::vector<int>& items, int chosen, bool extraVisible, int listLength) {
    // Needs at least one slot, since the last entry is taken as the extra one. A list with at
    // least as many spells as there are slots guarantees that the loops below find a free item.
    const std::size_t extra = items.size() - 1;
    const auto s = static_cast<std::size_t>(chosen);
    if (s == extra) {
        while (collides(items, extra, 0, extra)) items[extra] = next(items[extra], listLength);
        return;
    }
    // With the extra slot visible, items {1, 1, 2, 5} and slot 0 chosen, slot 0 steps to 2, which
    // is taken, and then to 3.
    while (collides(items, s, 0, items.size())) {
        // A hidden extra slot must not block a regular one. With {5, 1, 2, 5} and slot 0 chosen,
        // the extra moves back to 4 and slot 0 keeps 5. If a regular slot holds the same item as
        // well, the next pass moves the chosen slot on.
        if (extraVisible || items[s] != items[extra]) {
            items[s] = next(items[s], listLength);
        } else {
            while (collides(items, extra, 0, extra)) items[extra] = previous(items[extra], listLength);
        }
    }
}

// Slots are written in order, so an item off the list throws after the slots before it have been
// stored.
void StoreGuildSpells(CastleCopy& castle, int level, const std::vector<int>& items) {
    const auto slots = castle::GuildSpells(static_cast<std::size_t>(level));
    for (std::size_t s = 0; s < items.size(); ++s)
        if (items[s] != NoItem) castle.set(slots[s], GuildSpell(level, items[s]));
}

std::uint8_t GuildSpell(int level, int item) {
    const std::span<const std::uint8_t> spells = spellsOf(level);
    // NoItem is negative and throws here too, so callers have to skip empty slots first.
    if (item < 0 || static_cast<std::size_t>(item) >= spells.size())
        throwIndexOutside(static_cast<std::size_t>(item), 0, spells.size());
    return spells[static_cast<std::size_t>(item)];
}

}  // namespace z2
