/*
 * Gathers what one castle's row shows into plain values, reading the image and changing nothing.
 * The castle's base offset serves its own fields, while the flag and the guest follow an index
 * stored in the castle to a kingdom or hero record. Garrison and recruit cells come from helpers
 * that leave an unused cell at its default, without a picture.
 */
#include "savegame/statistics/castle_row.h"

#include "savegame/castle/buildings.h"
#include "savegame/castle/dwellings.h"
#include "savegame/ids.h"
#include "savegame/tables/buildings.h"
#include "savegame/tables/monster_hints.h"
#include "savegame/tables/two_language_table.h"

namespace z2 {

namespace {

constexpr int CastlePictures = 10;  // the castles stand this far behind the tents
// Word 0 thus uses mask 0x80000 at index 14, and word 6 uses 0x2000000 at index 20.
constexpr std::size_t FirstDwellingMask = 14;  // BuildingMasks entry of TroopsAvailable word 0

StatCell garrisonCell(const SaveImage& image, std::size_t base, std::size_t slot) {
    const std::uint8_t monster = image.get(base + castle::GarrisonTypes[slot]);
    if (monster == EmptySlot) return {};
    const std::uint16_t count = image.get(base + castle::GarrisonCounts[slot]);
    return {monster, MonsterHints(monster), count == 0 ? " " : std::to_string(count)};
}

// Dwellings in TroopsAvailable order, so that an upgrade comes after what it
// improves and shows instead of it.
std::array<StatCell, 6> recruitCells(const SaveImage& image, std::size_t base) {
    std::array<StatCell, 6> cells;
    const std::uint32_t bits = image.get(base + castle::BuildingBits);
    for (int dwelling = 0; dwelling < DwellingCount; ++dwelling) {
        const auto j = static_cast<std::size_t>(dwelling);
        if ((bits & BuildingMasks[FirstDwellingMask + j]) == 0) continue;
        // The race is looked up only for a dwelling that is built, so a castle with none does not
        // fail on its race here.
        const DwellingRow& monsters = entry(DwellingMonsters, image.get(base + castle::CastleRace));
        const std::uint8_t monster = monsters[j];
        // Slots count from 1, hence the - 1; a later dwelling of the same slot replaces the cell
        // whole, count included.
        StatCell& cell = cells[static_cast<std::size_t>(SlotOfDwelling(dwelling) - 1)];
        cell = {monster, MonsterHints(monster), std::to_string(image.get(base + castle::TroopsAvailable[j]))};
    }
    return cells;
}

}  // namespace

StatCastleRow StatisticsCastleRow(const SaveImage& image, std::size_t c, const Decode1251& decode) {
    const std::size_t base = Castles.at(c);
    StatCastleRow row{};
    const std::string name = CastleName(image, c);
    row.name = name.empty() ? " " : decode(name);
    const std::uint8_t race = image.get(base + castle::CastleRace);
    // Race 2 shows picture 2 as a tent and picture 12 once CastleBit is set.
    row.picture = (image.get(base + castle::BuildingBits) & CastleBit) != 0 ? race + CastlePictures : race;
    for (std::size_t slot = 1; slot <= row.garrison.size(); ++slot)
        row.garrison[slot - 1] = garrisonCell(image, base, slot);
    row.recruits = recruitCells(image, base);

    const std::uint8_t owner = image.get(base + castle::OwnerKingdom);
    // NoKingdom is ruled out before Kingdoms is indexed; the flag then stays empty.
    if (owner != NoKingdom) row.flag = image.get(Kingdoms.at(owner) + kingdom::KingdomColor);
    const std::uint8_t guest = image.get(base + castle::GuestHero);
    if (guest != NoGuest) {
        const std::size_t heroBase = Heroes.at(guest);
        row.guest = StatGuestHero{guest, image.get(heroBase + hero::PortraitIndex), decode(HeroName(image, guest))};
    }
    return row;
}

}  // namespace z2
