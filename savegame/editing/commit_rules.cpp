/*
 * Moves edited areas into a save image, one function per area. The castle and hero rules first
 * bring dependent fields of the working copy into line, then copy the whole record to its place.
 * The cheat flag and the resources have no working copy and go straight into the kingdom records.
 */
#include "commit_rules.h"

#include <string>

#include "savegame/layout.h"
#include "savegame/tables/buildings.h"

namespace z2 {

namespace {

constexpr std::uint32_t MageGuildBit = 0x1;
constexpr std::size_t FirstDwellingMask = 14;  // BuildingMasks entry of TroopsAvailable word 0
constexpr std::size_t SkillIdCount = hero::SkillSlots.count;

std::size_t ResourceKingdom(int resColorTag) {
    const int k = resColorTag % 1000;
    // A negative tag leaves a negative remainder, so -1 must be caught here, before the cast would
    // turn it into a huge index. Tag 1003 gives kingdom 3.
    if (k < 0 || static_cast<std::size_t>(k) >= Kingdoms.count)
        throw RangeError("resource kingdom tag " + std::to_string(resColorTag) + " names no kingdom");
    return static_cast<std::size_t>(k);
}

// Runs before CommitHero clears any skill, so a bad choice throws while the copy is still whole.
// Slots that are not enabled are checked too.
void CheckSkillChoices(const HeroControls& controls) {
    for (const SkillChoice& choice : controls.skills) {
        if (choice.skill > SkillIdCount) throwIndexOutside(choice.skill, 0, SkillIdCount + 1);
        if (choice.levelItem && *choice.levelItem >= SkillLevelItemCount)
            throwIndexOutside(*choice.levelItem, 0, SkillLevelItemCount);
    }
}

}  // namespace

void CommitUltimateArtifact(const UltimateArtifact& work, SaveImage& image) { work.commitInto(image); }

void CommitCastle(CastleCopy& castle, const TavernStates& tavern, SaveImage& image) {
    const std::size_t position = castle.commitPosition();

    std::uint32_t bits = castle.get(castle::BuildingBits);
    // A guild level of 0 turns bits 0x7 into 0x6; any other level turns 0x6 into 0x7.
    bits = castle.get(castle::GuildLevel) != 0 ? bits | MageGuildBit : bits & ~MageGuildBit;
    castle.set(castle::BuildingBits, bits);

    // Tests the bits just corrected. Word j goes with mask entry 14 + j, so word 2 depends on
    // entry 16.
    for (std::size_t j = 0; j < castle::TroopsAvailable.count; ++j)
        if ((bits & BuildingMasks[FirstDwellingMask + j]) == 0) castle.set(castle::TroopsAvailable[j], std::uint16_t{0});

    castle.commitInto(image, position);
    tavern.commitInto(image);
}

void CommitCheatFlag(bool cheatBoxChecked, SaveImage& image) {
    const std::size_t players = image.get(PlayerCount);
    if (players > Kingdoms.count)
        throw RangeError("player count " + std::to_string(players) + " outside 0.." + std::to_string(Kingdoms.count));
    // Kingdoms past the player count keep the flag they had.
    for (std::size_t k = 0; k < players; ++k)
        image.set(Kingdoms.at(k) + kingdom::CheaterFlag, std::uint8_t{cheatBoxChecked});
}

void CommitResources(int resColorTag, const ResourceQuantities& quantities, SaveImage& image) {
    const std::size_t base = Kingdoms.at(ResourceKingdom(resColorTag));
    for (std::size_t r = 0; r < quantities.size(); ++r) image.set(base + kingdom::KingdomResources[r], quantities[r]);
}

void CommitObelisks(const ObeliskVisitCopy& visits, SaveImage& image) { visits.commitInto(image); }

void CommitHero(HeroCopy& hero, const HeroControls& controls, SaveImage& image) {
    const std::size_t position = hero.commitPosition();
    CheckSkillChoices(controls);

    // Cleared first, or a skill no longer chosen would keep its old level and slot.
    hero.set(hero::SkillCount, std::uint8_t{0});
    for (std::size_t s = 1; s <= SkillIdCount; ++s) {
        hero.set(hero::SkillLevels[s], std::uint8_t{0});
        hero.set(hero::SkillSlots[s], std::uint8_t{0});
    }

    // Slot by slot, so a skill chosen twice ends with the later slot.
    for (std::size_t n = 1; n <= controls.skills.size(); ++n) {
        const SkillChoice& choice = controls.skills[n - 1];
        // Slot 1 counts even when it is not enabled; a later slot needs the flag.
        if ((n > 1 && !choice.enabled) || choice.skill == 0) continue;
        // List items count from 0 and stored levels from 1: item 2 is stored as 3, no item as 0.
        const auto level = static_cast<std::uint8_t>(choice.levelItem ? *choice.levelItem + 1 : 0);
        hero.set(hero::SkillSlots[choice.skill], static_cast<std::uint8_t>(n));
        hero.set(hero::SkillLevels[choice.skill], level);
    }

    // Counted from the stored slots, so a skill chosen in slots 2 and 4 counts once.
    std::uint8_t learned = 0;
    for (std::size_t s = 1; s <= SkillIdCount; ++s)
        if (hero.get(hero::SkillSlots[s]) != 0) ++learned;
    hero.set(hero::SkillCount, learned);

    for (std::size_t s = 0; s < controls.spellBookChecked.size(); ++s)
        hero.set(hero::SpellBook[s], std::uint8_t{controls.spellBookChecked[s]});

    hero.commitInto(image, position);
}

}  // namespace z2
