/*
 * Turns one row of the monster table into its multi-line hint; the empty slot returns before the
 * lookup because its id is one past the last row.
 */
#include "savegame/tables/monster_hints.h"

#include "savegame/errors.h"

namespace z2 {

std::string MonsterHints(std::size_t id) {
    if (id >= MonsterHintCount) throw RangeError("monster index out of range");
    if (id == MonsterNone) return {};
    const MonsterValue& m = MonsterValues[id];
    return std::string(m.name) + "\r\n\r\nAttack: " + std::to_string(m.attack) + "\r\nDefense: " +
           std::to_string(m.defense) + "\r\nHit Points: " + std::to_string(m.hitPoints) + "\r\nDamage: " +
           std::string(m.damage);
}

}  // namespace z2
