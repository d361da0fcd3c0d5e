#pragma once

#include "savegame/tables/two_language_table.h"

namespace z2 {

// By SkillId 1..14 (0, no skill, has no text): the skill's English name, a
// line break and what the skill does.
inline constexpr TwoLanguageTable<15> SkillHints{
    "",
    "Pathfinding\r\nУвеличивает скорость перемещения Героя по пересеченной местности",
    "Archery\r\nУвеличивает повреждение, причиняемое стрелками",
    "Logistics\r\nУвеличивает скорость перемещения Героя",
    "Scouting\r\nУвеличивает территорию, видимую Героем",
    "Diplomacy\r\nДает возможность за определенную сумму \"договориться\"со странствующей армией таким образом, "
    "что часть ее сдастся,а часть присоединится. Свойство делает возможным посещение Xanadu",
    "Navigation\r\nУвеличивает скорость перемещения Героя по воде",
    "Leadership\r\nУвеличивает мораль войск Героя",
    "Wisdom\r\nДает возможность использования заклинаний высокого уровня",
    "Mysticism\r\nУвеличивает скорость восстановления Героем маны",
    "Luck\r\nУвеличивает удачу армии Героя",
    "Ballistics\r\nУвеличивает эффективность катапульты при осаде замков",
    "Eagle Eye\r\nГерой запоминает заклинания, которые использует противник в бою",
    "Necromancy\r\nДает возможность превращения части погибших в битве воинов в скелетов",
    "Estates\r\nГерой способен приносить доход",

    "",
    "Pathfinding\r\nReduces the movement penalty of the Hero over rough terrain",
    "Archery\r\nIncreases the damage done by the Hero’s range strike units",
    "Logistics\r\nGives the Hero extra land movement",
    "Scouting\r\nIncreases the visibilty radius of the Hero in the Adventure Window",
    "Diplomacy\r\nAllows the hero to bribe army camps. The higher the skill, the more that join. "
    "Gives the ability to visit Xanadu",
    "Navigation\r\nIncreases the Hero’s movement on water",
    "Leadership\r\nGrants the Hero a bonus to morale. Necromancers cannot learn Leadership",
    "Wisdom\r\nAllows the Hero to learn higher than 2nd level spells",
    "Mysticism\r\nIncreases the rate per turn that a Hero regains spell points",
    "Luck\r\nGrants the Hero’s army a bonus to luck in combat",
    "Ballistics\r\nIn a siege, the catapult’s shots, damage and accuracy are increased",
    "Eagle Eye\r\nGives the Hero a chance to learn a spell cast by an enemy spellcaster",
    "Necromancy\r\nAnimates a portion of the units killed in battle into skeletons when you win",
    "Estates\r\nThe Hero begins to generate money as if he were a small town"};

}  // namespace z2
