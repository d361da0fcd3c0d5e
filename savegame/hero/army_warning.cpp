#include "savegame/hero/army_warning.h"

#include "savegame/ids.h"
#include "savegame/tables/monster_hints.h"

namespace z2 {
namespace {

bool Exceeds(const HeroCopy& hero, Field<std::uint8_t> heroValue, std::uint8_t MonsterValue::*monsterValue) {
    const int own = hero.get(heroValue);
    bool exceeds = false;
    // Every slot is checked, so that a broken army type is reported even
    // behind a slot that already warns.
    for (std::size_t i = hero::ArmyTypes.first; i < hero::ArmyTypes.first + hero::ArmyTypes.count; ++i) {
        const std::uint8_t type = hero.get(hero::ArmyTypes[i]);
        if (type == EmptySlot) continue;
        if (type >= MonsterValues.size()) throwIndexOutside(type, 0, MonsterValues.size());
        exceeds = exceeds || MonsterValues[type].*monsterValue + own > AttackDefenceLimit;
    }
    return exceeds;
}

}  // namespace

bool AttackExceeds(const HeroCopy& hero) { return Exceeds(hero, hero::HeroAttack, &MonsterValue::attack); }

bool DefenceExceeds(const HeroCopy& hero) { return Exceeds(hero, hero::HeroDefence, &MonsterValue::defense); }

}  // namespace z2
