/*
 * Maps the save image as plain offsets instead of C++ structs. A RecordArray finds the start of a
 * record, and a field from the matching namespace is added to that start to reach one value.
 * Nothing here reads or writes data; the offsets and sizes are the file format itself, so a wrong
 * number silently addresses a neighbouring field. The hero records exist in two layouts, with
 * Heroes for the longer record and base::Heroes for the shorter one.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "savegame/bytes.h"

// The record arrays inside the save image and the fields of each record.
// Record fields are offsets inside one record: add the record's offset,
// `Heroes.at(h) + hero::HeroAttack`.
namespace z2 {

// An array of fixed-size records; `at` range-checks the record number.
struct RecordArray {
    std::size_t offset;
    std::size_t stride;
    std::size_t count;

    // Heroes.at(2) is 0x7A1 + 2 * 250 = 0x995. Only the record number is checked here, not the
    // field added to the result.
    std::size_t at(std::size_t n) const {
        if (n >= count) throwIndexOutside(n, 0, count);
        return offset + n * stride;
    }
    // Kingdoms takes 6 * 207 = 1242 bytes and so ends at 0x7A0, one byte before Heroes.
    constexpr std::size_t size() const { return stride * count; }
};

constexpr std::size_t KingdomRecordSize = 207;
constexpr std::size_t HeroRecordSize = 250;
constexpr std::size_t BaseHeroRecordSize = 236;
constexpr std::size_t CastleRecordSize = 100;
constexpr std::size_t CaptureObjectRecordSize = 7;

constexpr RecordArray Kingdoms{0x2C6, KingdomRecordSize, 6};
// These 54 records end at 0x3C5D, where HeroTavernState begins, and its 54 bytes end at 0x3C93,
// where Castles begins. A changed size or count here would make the arrays overlap or leave a gap.
constexpr RecordArray Heroes{0x7A1, HeroRecordSize, 54};
constexpr RecordArray HeroTavernState{0x3C5D, 1, 54};
constexpr RecordArray Castles{0x3C93, CastleRecordSize, 72};
constexpr RecordArray CaptureObjects{0x5905, CaptureObjectRecordSize, 144};

namespace base {
// Both the start and the stride differ from the outer Heroes: hero 1 is at 0x888 here and at 0x89B
// there, so the two must not be mixed on one image.
constexpr RecordArray Heroes{0x79C, BaseHeroRecordSize, 54};
}  // namespace base

namespace hero {
constexpr Field<std::uint16_t> SpellPoints{0x00};
constexpr Field<std::uint8_t> HeroId{0x02};
constexpr Field<std::uint8_t> OwnerKingdom{0x03};
constexpr TextField HeroNameText{0x0A, 13};
constexpr Field<std::uint8_t> HeroRace{0x17};
constexpr Field<std::uint8_t> PortraitIndex{0x18};
constexpr Field<std::uint8_t> PosX{0x19};
// Not next to PosX as in a castle record, so the two cannot be read as one pair.
constexpr Field<std::uint8_t> PosY{0x1D};
constexpr Field<std::uint8_t> Heading{0x2C};
// An odd offset for a 32-bit value: a struct with natural alignment would not match this record.
constexpr Field<std::uint32_t> MaxMovePoints{0x31};
constexpr Field<std::uint32_t> MovePoints{0x35};
constexpr Field<std::uint32_t> HeroExperience{0x39};
constexpr Field<std::uint8_t> HeroAttack{0x3F};
constexpr Field<std::uint8_t> HeroDefence{0x40};
constexpr Field<std::uint8_t> HeroSpellPower{0x41};
constexpr Field<std::uint8_t> HeroKnowledge{0x42};
constexpr FieldArray<std::uint8_t> ArmyTypes{0x65, 5, 1};      // slots 1..5
// The last number is the first valid index: slot 1 is at 0x6A and slot 3 at 0x6E.
constexpr FieldArray<std::uint16_t> ArmyCounts{0x6A, 5, 1};    // slots 1..5
constexpr FieldArray<std::uint8_t> SkillLevels{0x74, 14, 1};   // by SkillId 1..14
constexpr FieldArray<std::uint8_t> SkillSlots{0x82, 14, 1};    // by SkillId 1..14
constexpr Field<std::uint8_t> SkillCount{0x90};
constexpr FieldArray<std::uint8_t> SpellBook{0x94, 65};        // by SpellId 0..64
constexpr FieldArray<std::uint8_t> ArtifactSlots{0xD5, 14, 1}; // slots 1..14
constexpr Field<std::uint8_t> HeroStateFlags{0xE3};
constexpr Field<std::uint8_t> ArmyFormation{0xE4};
// 0xEC is 236, the whole length of a base hero record, so in base::Heroes this offset would
// already fall into the next hero.
constexpr FieldArray<std::uint8_t> ScrollSpells{0xEC, 14, 1};  // by artifact slot 1..14; expansion only
}  // namespace hero

namespace castle {
constexpr Field<std::uint8_t> CastleIndex{0x00};
constexpr Field<std::uint8_t> OwnerKingdom{0x01};
constexpr Field<std::uint8_t> CastleRace{0x03};
constexpr Field<std::uint8_t> PosX{0x04};
constexpr Field<std::uint8_t> PosY{0x05};
constexpr FieldArray<std::uint8_t> GarrisonTypes{0x08, 5, 1};    // slots 1..5
constexpr FieldArray<std::uint16_t> GarrisonCounts{0x0D, 5, 1};  // slots 1..5
constexpr Field<std::uint8_t> GuestHero{0x17};
constexpr Field<std::uint32_t> BuildingBits{0x18};
constexpr Field<std::uint8_t> GuildLevel{0x1C};
constexpr FieldArray<std::uint16_t> TroopsAvailable{0x1E, 12};
constexpr Field<std::uint8_t> CastlePresent{0x36};
constexpr Field<std::uint8_t> CastleForbidden{0x37};
constexpr Field<std::uint8_t> CaptainFormation{0x38};
constexpr FieldArray<std::uint8_t> GuildSpellCounts{0x50, 5, 1};  // levels 1..5
// The 13 bytes end at 100, exactly the record's size.
constexpr TextField CastleNameText{0x57, 13};

// The four spell slots (from 0) of guild level 1..5.
constexpr FieldArray<std::uint8_t> GuildSpells(std::size_t level) {
    // Level 1 starts at 0x3C and level 5 at 0x4C, ending where GuildSpellCounts begins. The test
    // also keeps level 0 from wrapping in the subtraction; in a constant expression a bad level
    // does not compile.
    if (level < 1 || level > 5) throwIndexOutside(level, 1, 5);
    return FieldArray<std::uint8_t>{0x3C + 4 * (level - 1), 4};
}
}  // namespace castle

namespace kingdom {
constexpr Field<std::uint8_t> KingdomColor{0x00};
constexpr Field<std::uint8_t> TavernHero1{0x0C};
constexpr Field<std::uint8_t> TavernHero2{0x0D};
constexpr Field<std::uint8_t> CheaterFlag{0x38};
constexpr Field<std::uint8_t> AIPersonality{0x3A};
constexpr Field<std::uint8_t> DaysWithoutCastle{0x43};
constexpr FieldArray<std::int32_t> KingdomResources{0x8F, 7};  // by ResourceId 0..6
constexpr Field<std::uint8_t> TentVisitBits{0xC7};
constexpr Field<std::uint8_t> TentVisitBitsCopy{0xC8};
}  // namespace kingdom

namespace captureobject {
constexpr Field<std::uint8_t> OwnerKingdom{0x00};
constexpr Field<std::uint8_t> CaptureType{0x01};
}  // namespace captureobject

// Values of a HeroTavernState byte.
constexpr std::uint8_t HeroStateFree = 0xFF;
constexpr std::uint8_t HeroStateInTavern = 0x40;
constexpr std::uint8_t HeroStateJailed = 0x41;

// HeroStateFlags of a hero sailing a boat.
constexpr std::uint8_t HeroSailing = 0x80;

}  // namespace z2
