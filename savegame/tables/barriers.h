#pragma once

#include <array>
#include <string_view>

namespace z2 {

// The barriers of the map, shown unchanged in both interface languages.

// By BarrierColor.
inline constexpr std::array<std::string_view, 8> BarrierNames = std::to_array<std::string_view>(
    {"Aqua Barrier", "Blue Barrier", "Brown Barrier", "Gold Barrier", "Green Barrier", "Orange Barrier",
     "Purple Barrier", "Red Barrier"});

// The game's barrier password words; a barrier tile names one by its index.
inline constexpr std::array<std::string_view, 211> BarrierPasswordWords = std::to_array<std::string_view>({
    "Advance", "Advent", "Adventure", "Animate", "Arena", "Armor", "Archer", "Army", "Arrow", "Artifact",
    "Attraction", "Backstab", "Baron", "Barbarian", "Battle", "Berserk", "Blacksmith", "Blade", "Bless",
    "Blind", "Boots", "Breastplate", "Buckler", "Captain", "Castle", "Catapult", "Cathedral", "Cauldron",
    "Cavalry", "Centaur", "Champion", "Charm", "Cloak", "Coffin", "Command", "Control", "Cower", "Create",
    "Crest", "Crossbow", "Crush", "Crypt", "Crystal", "Curse", "Cyclops", "Dagger", "Damage", "Darkness",
    "Death", "Decimate", "Decisive", "Defeat", "Demon", "Desert", "Destroy", "Devastation", "Deviate",
    "Dimension", "Diplomacy", "Discover", "Disruption", "Distance", "Dragon", "Druid", "Dungeon", "Dwarven",
    "Dwelling", "Earthquake", "Elemental", "Elixir", "Elven", "Emblem", "Engage", "Enrage", "Entertain",
    "Evil", "Fear", "Fire", "Fireball", "Flail", "Flask", "Flood", "Follower", "Fortunate", "Fortune",
    "Gargoyle", "Gauntlets", "Gems", "Genie", "Ghost", "Giants", "Gloves", "Goblin", "Gold", "Golem",
    "Graveyard", "Gravity", "Guard", "Guild", "Halberd", "Hammer", "Harp", "Haunt", "Helm", "Heroic", "Honor",
    "Hope", "Horde", "Horse", "Horseshoe", "Hydra", "Identify", "Ignite", "Illusion", "Invisible", "Kingdom",
    "Knife", "Knighthood", "Lance", "Lantern", "Leadership", "Leather", "Library", "Liege", "Life",
    "Lightning", "Lord", "Mace", "Mage", "Magic", "Majesty", "Malevolent", "Medusa", "Meteor", "Might",
    "Minotaur", "Minutemen", "Missile", "Monster", "Mummy", "Navigation", "Necromancy", "Noho", "Ogre",
    "Ointment", "Paladin", "Paralyze", "Parry", "Partake", "Phoenix", "Portal", "Potion", "Pouch", "Powder",
    "Power", "Pyramid", "Quest", "Rainbow", "Ranger", "Recruit", "Rescue", "Resurrect", "Retreat",
    "Righteous", "Robe", "Rogue", "Rope", "Scabbard", "Scarab", "Scimitar", "Scroll", "Shield", "Shout",
    "Shrine", "Siege", "Skeleton", "Skill", "Slayer", "Sling", "Sorceress", "Speed", "Staff", "Statue",
    "Storm", "Sulfur", "Summon", "Swamp", "Sword", "Telepathy", "Terror", "Thunder", "Torch", "Tower",
    "Travesty", "Treaty", "Trident", "Troll", "Unicorn", "Vampire", "Venom", "Victory", "Volcano",
    "Vulnerable", "Wand", "Warfare", "Warlock", "Weapon", "Wings", "Wizardry", "Wolf", "Zombie"
});

}  // namespace z2
