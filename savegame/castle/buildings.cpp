/*
 * Works out from a castle's race and building bits what the building controls show, and picks the
 * name and picture of the town. It consists of lookups in constant tables and keeps no state
 * between calls. Races pass through checkedRace and tags through BuildingMask, so a bad value
 * throws RangeError before it can index a table. ShowBuildings goes through the tags in order,
 * takes the bit of each from BuildingMask, and settles the tent and castle pair only after the
 * loop.
 */
#include "savegame/castle/buildings.h"

#include "savegame/bytes.h"
#include "savegame/tables/buildings.h"
#include "savegame/tables/two_language_table.h"

namespace z2 {

namespace {

// The caption of each building control by Tag - 101, per RaceId: Knight,
// Barbarian, Sorceress, Warlock, Wizard, Necromancer. An empty name means the
// race has no such building. The tent and castle buttons keep their own captions.
using RaceBuildingNames = std::array<std::string_view, 6>;
// The row is Tag - 101 and the column the race, so rows must stay in Tag order: row 12 is Tag 113,
// and its column 4 is "Library". to_array counts the rows itself, so a missing or surplus row
// fails to compile instead of leaving a blank one.
constexpr std::array<RaceBuildingNames, BuildingCount> BuildingNames = std::to_array<RaceBuildingNames>({
    {"Thieves' Guild", "Thieves' Guild", "Thieves' Guild", "Thieves' Guild", "Thieves' Guild", "Thieves' Guild"},
    {"Tavern", "Tavern", "Tavern", "Tavern", "Tavern", ""},
    {"Shipyard", "Shipyard", "Shipyard", "Shipyard", "Shipyard", "Shipyard"},
    {"Well", "Well", "Well", "Well", "Well", "Well"},
    {"Tent", "Tent", "Tent", "Tent", "Tent", "Tent"},
    {"Castle", "Castle", "Castle", "Castle", "Castle", "Castle"},
    {"Statue", "Statue", "Statue", "Statue", "Statue", "Statue"},
    {"Left Turret", "Left Turret", "Left Turret", "Left Turret", "Left Turret", "Left Turret"},
    {"Right Turret", "Right Turret", "Right Turret", "Right Turret", "Right Turret", "Right Turret"},
    {"Marketplace", "Marketplace", "Marketplace", "Marketplace", "Marketplace", "Marketplace"},
    {"Farm", "Garbage Heap", "Crystal Garden", "Waterfall", "Orchard", "Skull Pie"},
    {"Moat", "Moat", "Moat", "Moat", "Moat", "Moat"},
    {"Fortifications", "Coliseum", "Rainbow", "Dungeon", "Library", "Storm"},
    {"Captain", "Captain", "Captain", "Captain", "Captain", "Captain"},
    {"Thatched hut", "Hut", "Treehouse", "Cave", "Habitat", "Excavation"},
    {"Archery Range", "Stick Hut", "Cottage", "Crypt", "Pen", "Graveyard"},
    {"Blacksmith", "Den", "Archery Range", "Nest", "Foundry", "Pyramid"},
    {"Armory", "Adobe", "Stonehenge", "Maze", "Cliff Nest", "Mansion"},
    {"Jousting Arena", "Bridge", "Fenced Meadow", "Swamp", "Ivory Tower", "Mausoleum"},
    {"Cathedral", "Pyramid", "Red Tower", "Green Tower", "Cloud Castle", "Laboratory"},
    {"Upg.Archery Range", "Upg.Stick Hut", "Upg.Cottage", "", "", "Upg.Graveyard"},
    {"Upg.Blacksmith", "", "Upg.Archery Range", "", "Upg.Foundry", "Upg.Pyramid"},
    {"Upg.Armory", "Upg.Adobe", "Upg.Stonehenge", "Upg.Maze", "", "Upg.Mansion"},
    {"Upg.Jousting Arena", "Upg.Bridge", "", "", "Upg.Ivory Tower", "Upg.Mausoleum"},
    {"Upg.Cathedral", "", "", "Red Tower", "Upg.Cloud Castle", ""},
    {"", "", "", "Black Tower", "", ""},
});

// By race for a tent, race + 10 for a castle; 6..9 are empty.
constexpr std::array<std::string_view, 16> TownKindNames = {
    "Knight Tent",   "Barbarian Tent",   "Sorceress Tent",   "Warlock Tent",   "Wizard Tent",   "Necromancer Tent",
    "",              "",                 "",                 "",
    "Knight Castle", "Barbarian Castle", "Sorceress Castle", "Warlock Castle", "Wizard Castle", "Necromancer Castle",
};

// The number of columns in BuildingNames; TownKindNames relies on it too, since its two blocks of
// names hold one entry per race.
constexpr std::size_t RaceCount = 6;

// Returns the race widened to an index, so callers can use the result directly as a subscript.
std::size_t checkedRace(std::uint8_t race) {
    if (race >= RaceCount) throwIndexOutside(race, 0, RaceCount);
    return race;
}

}  // namespace

std::uint32_t BuildingMask(int tag) {
    // The test is made on the signed value; the cast is only for the message, where a negative tag
    // appears as a very large index.
    if (tag < FirstBuildingTag || tag >= FirstBuildingTag + BuildingCount)
        throwIndexOutside(static_cast<std::size_t>(tag), FirstBuildingTag, BuildingCount);
    // Tag 101 reads entry 0 and Tag 126 entry 25.
    return BuildingMasks[static_cast<std::size_t>(tag - FirstBuildingTag)];
}

// Race 2 gives 2 for a tent and 12 for a castle. As the race is at most 5, results are 0..5 or
// 10..15 and miss the empty names at 6..9.
int TownKindPicture(std::uint8_t race, bool castle) { return static_cast<int>(checkedRace(race)) + (castle ? 10 : 0); }

// Uses the picture number as its index, so the name and the picture of a town always agree; the
// race check comes with it.
std::string_view TownKindName(std::uint8_t race, bool castle) {
    return entry(TownKindNames, static_cast<std::size_t>(TownKindPicture(race, castle)));
}

std::array<BuildingLook, BuildingCount> ShowBuildings(std::uint8_t race, std::uint32_t bits) {
    // Checked once before the loop, which then uses it as the column of each row.
    const std::size_t r = checkedRace(race);
    std::array<BuildingLook, BuildingCount> looks{};
    for (int k = 0; k < BuildingCount; ++k) {
        const int tag = FirstBuildingTag + k;
        const bool set = (bits & BuildingMask(tag)) != 0;
        BuildingLook& look = looks[static_cast<std::size_t>(k)];
        if (tag == TentTag || tag == CastleTag) {
            // No caption here tells the caller to leave the button's own text alone; both buttons
            // are visible for all races.
            look = {std::nullopt, true, set};
        } else {
            // Visibility comes from the name alone and the check from the bit alone. Race 5 with
            // the tavern bit set therefore gets an empty caption, hidden but still checked.
            const std::string_view name = BuildingNames[static_cast<std::size_t>(k)][r];
            look = {name, !name.empty(), set};
        }
    }
    // The two buttons are one group: the castle wins.
    if ((bits & CastleBit) != 0) looks[TentTag - FirstBuildingTag].checked = false;
    return looks;
}

}  // namespace z2
