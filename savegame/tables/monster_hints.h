#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "savegame/ids.h"

namespace z2 {

// The battle values of a monster as its hint shows them.
struct MonsterValue {
    std::string_view name;
    std::uint8_t attack;
    std::uint8_t defense;
    std::uint16_t hitPoints;
    std::string_view damage;  // "low-high", or one number when both are equal
};

// By MonsterId 0..65.
inline constexpr auto MonsterValues = std::to_array<MonsterValue>({
    {"Peasant", 1, 1, 1, "1"},
    {"Archer", 5, 5, 10, "2-3"},
    {"Ranger", 5, 5, 10, "2-3"},
    {"Pikeman", 5, 9, 15, "3-4"},
    {"Veteran Pikeman", 5, 9, 20, "3-4"},
    {"Swordsman", 7, 9, 25, "4-6"},
    {"Master Swordsman", 7, 9, 30, "4-6"},
    {"Cavalrie", 10, 9, 30, "5-10"},
    {"Champion", 10, 9, 40, "5-10"},
    {"Paladin", 11, 12, 50, "10-20"},
    {"Crusader", 11, 12, 65, "10-20"},
    {"Goblin", 3, 1, 3, "1-2"},
    {"Orc", 3, 4, 10, "2-3"},
    {"Orc Chief", 3, 4, 15, "3-4"},
    {"Wolve", 6, 2, 20, "3-5"},
    {"Ogre", 9, 5, 40, "4-6"},
    {"Ogre Lord", 9, 5, 60, "5-7"},
    {"Troll", 10, 5, 40, "5-7"},
    {"War Troll", 10, 5, 40, "7-9"},
    {"Cyclope", 12, 9, 80, "12-24"},
    {"Sprite", 4, 2, 2, "1-2"},
    {"Dwarve", 6, 5, 20, "2-4"},
    {"Battle Dwarve", 6, 6, 20, "2-4"},
    {"Elve", 4, 3, 15, "2-3"},
    {"Grand Elve", 4, 3, 15, "2-3"},
    {"Druid", 7, 5, 25, "5-8"},
    {"Greater Druid", 7, 7, 25, "5-8"},
    {"Unicorn", 10, 9, 40, "7-14"},
    {"Phoenix", 12, 10, 100, "20-40"},
    {"Centaur", 3, 1, 5, "1-2"},
    {"Gargoyle", 4, 7, 15, "2-3"},
    {"Griffin", 6, 6, 25, "3-5"},
    {"Minotaur", 9, 8, 35, "5-10"},
    {"Minotaur King", 9, 8, 45, "5-10"},
    {"Hydra", 8, 9, 75, "6-12"},
    {"Green Dragon", 12, 12, 200, "25-50"},
    {"Red Dragon", 13, 13, 250, "25-50"},
    {"Black Dragon", 14, 14, 300, "25-50"},
    {"Halfling", 2, 1, 3, "1-3"},
    {"Boar", 5, 4, 15, "2-3"},
    {"Iron Golem", 5, 10, 30, "4-5"},
    {"Steel Golem", 7, 10, 35, "4-5"},
    {"Roc", 7, 7, 40, "4-8"},
    {"Mage", 11, 7, 30, "7-9"},
    {"Archmage", 12, 8, 35, "7-9"},
    {"Giant", 13, 10, 150, "20-30"},
    {"Titan", 15, 15, 300, "20-30"},
    {"Skeleton", 4, 3, 4, "2-3"},
    {"Zombie", 5, 2, 15, "2-3"},
    {"Mutant Zombie", 5, 2, 20, "2-3"},
    {"Mummie", 6, 6, 25, "3-4"},
    {"Royal Mummie", 6, 6, 30, "3-4"},
    {"Vampire", 8, 6, 30, "5-7"},
    {"Vampire Lord", 8, 6, 40, "5-7"},
    {"Lich", 7, 12, 25, "8-10"},
    {"Power Lich", 7, 13, 35, "8-10"},
    {"Bone Dragon", 11, 9, 150, "25-45"},
    {"Rogue", 6, 1, 4, "1-2"},
    {"Nomad", 7, 6, 20, "2-5"},
    {"Ghost", 8, 7, 20, "4-6"},
    {"Genie", 10, 9, 50, "20-30"},
    {"Medusa", 8, 9, 35, "6-10"},
    {"Earth Elemental", 8, 8, 50, "4-5"},
    {"Air Elemental", 7, 7, 35, "2-8"},
    {"Fire Elemental", 8, 6, 40, "4-6"},
    {"Water Elemental", 6, 8, 45, "3-7"},
});
static_assert(MonsterValues.size() == MonsterNone);

// Entries of MonsterHints: one per monster, then the empty army slot.
inline constexpr std::size_t MonsterHintCount = MonsterNone + 1;

// The hint of monster list item `id` (one language): the monster's name and
// battle values; the empty slot, MonsterNone, has no text. An id past the list is
// a RangeError.
std::string MonsterHints(std::size_t id);

}  // namespace z2
