/*
 * Gathers what one hero's row shows, mostly from a HeroCopy loaded from the image. The load has to
 * come first, since the helpers for skills, artifacts and army read only that copy. The name, the
 * owner's colour and the tavern state come from the image itself. The mark is settled last, in an
 * order that lets a boat replace a jail.
 */
#include "savegame/statistics/hero_row.h"

#include "savegame/editing/working_copies.h"
#include "savegame/hero/artifacts.h"
#include "savegame/hero/hero_values.h"
#include "savegame/hero/levels.h"
#include "savegame/hero/skills.h"
#include "savegame/ids.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/monster_hints.h"
#include "savegame/tables/names.h"
#include "savegame/tables/skill_hints.h"

namespace z2 {

namespace {

StatCell skillCell(const HeroCopy& hero, int slot, int lang) {
    const SlotSkill held = FindSkillInSlot(hero, slot);
    // Skill 0 means an empty slot here, whereas artifacts and armies are tested against EmptySlot.
    if (held.skill == 0) return {};
    return {held.skill, std::string(text(SkillHints, lang, held.skill)), std::to_string(held.level)};
}

StatCell artifactCell(const HeroCopy& hero, std::size_t slot, int lang, bool keepsScrollSpells) {
    const std::uint8_t artifact = hero.get(hero::ArtifactSlots[slot]);
    if (artifact == EmptySlot) return {};
    // Stays empty when the edition keeps no scroll spells, so ScrollSpells is not read and the
    // hint is built without a spell.
    std::optional<std::uint8_t> spell;
    if (keepsScrollSpells) spell = hero.get(hero::ScrollSpells[slot]);
    return {artifact, ArtifactSlotHint(lang, artifact, spell)};
}

StatCell armyCell(const HeroCopy& hero, std::size_t slot) {
    const std::uint8_t monster = hero.get(hero::ArmyTypes[slot]);
    if (monster == EmptySlot) return {};
    const std::uint16_t count = hero.get(hero::ArmyCounts[slot]);
    // A stack with count 0 keeps its picture and hint but gets a blank label.
    return {monster, MonsterHints(monster), count == 0 ? " " : std::to_string(count)};
}

}  // namespace

StatHeroRow StatisticsHeroRow(const SaveImage& image, std::size_t h, int lang, bool keepsScrollSpells,
                              std::string_view thousandsSeparator, const Decode1251& decode) {
    HeroCopy hero;
    hero.load(image, h);
    StatHeroRow row{};
    row.characteristics = {hero.get(hero::HeroAttack), hero.get(hero::HeroDefence), hero.get(hero::HeroSpellPower),
                           hero.get(hero::HeroKnowledge)};
    row.experience = ExperienceText(hero, thousandsSeparator);
    // The level is derived from the experience, and the next-level hint from that level, so the
    // hint follows the level shown.
    row.level = FindLevel(Experience(hero));
    row.nextLevelHint = std::string(text(TxtNextLevel, lang)) + NextLevelText(row.level, thousandsSeparator);
    row.name = decode(HeroName(image, h));
    row.portrait = hero.get(hero::PortraitIndex);
    row.race = entry(RaceNames, hero.get(hero::HeroRace));
    // Slots count from 1 and cells from 0, so slot 1 fills skills[0]; the artifact and army loops
    // do the same.
    for (int slot = 1; slot <= SkillSlotCount; ++slot)
        row.skills[static_cast<std::size_t>(slot - 1)] = skillCell(hero, slot, lang);
    for (std::size_t slot = 1; slot <= row.artifacts.size(); ++slot)
        row.artifacts[slot - 1] = artifactCell(hero, slot, lang, keepsScrollSpells);
    for (std::size_t slot = 1; slot <= row.army.size(); ++slot) row.army[slot - 1] = armyCell(hero, slot);

    const std::uint8_t owner = hero.get(hero::OwnerKingdom);
    if (owner != NoKingdom) row.flag = image.get(Kingdoms.at(owner) + kingdom::KingdomColor);

    // A jailed hero on a boat shows the boat; a hero of no kingdom shows no boat.
    row.mark = HeroMark::None;
    // The tavern state is found by the HeroId held in the record, not by the row's index h.
    if (image.get(Field<std::uint8_t>{HeroTavernState.at(hero.get(hero::HeroId))}) == HeroStateJailed)
        row.mark = HeroMark::Jail;
    // The whole flags value has to equal HeroSailing; with a further bit set no boat is shown.
    if (hero.get(hero::HeroStateFlags) == HeroSailing && owner != NoKingdom) row.mark = HeroMark::Boat;
    if (row.mark != HeroMark::None)
        row.markHint = text(HeroStateHints, lang, row.mark == HeroMark::Jail ? 0 : 1);
    return row;
}

}  // namespace z2
