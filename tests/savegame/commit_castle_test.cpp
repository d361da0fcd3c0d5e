/*
 * Checks what a castle commit writes to the image and what it corrects on the way. Each test loads
 * a castle copy from a patterned image, edits the copy, commits it with a set of tavern states and
 * then reads the image. The commit brings the guild bit into line with the guild level and zeroes
 * the troops of unbuilt dwellings before the record goes out, and the guild test checks that the
 * copy receives the corrected bits too.
 */
#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "savegame/editing/commit_rules.h"
#include "savegame/tables/buildings.h"

namespace z2 {
namespace {

// CommitCastle is given no position, so it has to find this record from the copy itself; a record
// other than the first shows that it does.
constexpr std::size_t Position = 7;

struct CastleCase {
    std::uint8_t guildLevel;
    std::uint32_t bitsBefore;
    std::uint32_t bitsAfter;
};

class CastleCommit : public ::testing::TestWithParam<CastleCase> {};

// The guild bit follows the guild level both ways; bits no control owns ride along.
TEST_P(CastleCommit, GuildBitFollowsTheGuildLevel) {
    SaveImage image = ImageWithRecords();
    CastleCopy castle;
    castle.load(image, Position);
    castle.set(castle::GuildLevel, GetParam().guildLevel);
    castle.set(castle::BuildingBits, GetParam().bitsBefore);

    CommitCastle(castle, TavernStates{}, image);

    EXPECT_EQ(image.get(Castles.at(Position) + castle::BuildingBits), GetParam().bitsAfter);
    EXPECT_EQ(castle.get(castle::BuildingBits), GetParam().bitsAfter);
}

// Level 0 with these bits and 0x1 must come out as exactly these bits, and level 3 adds 0x1 to
// them.
constexpr std::uint32_t Unowned = 0x4000 | 0x10000 | 0x20000 | 0x40000 | 0x80000000;

INSTANTIATE_TEST_SUITE_P(Cases, CastleCommit,
                         ::testing::Values(CastleCase{0, 0x1 | 0x40, 0x40},        // no guild: bit cleared
                                           CastleCase{0, 0x40, 0x40},              // no guild, no bit
                                           CastleCase{1, 0x40, 0x41},              // guild: bit set
                                           CastleCase{5, 0x41, 0x41},              // guild, bit kept
                                           CastleCase{0, Unowned | 0x1, Unowned},  // unowned bits survive
                                           CastleCase{3, Unowned, Unowned | 0x1}));

TEST(CastleCommit, TroopsOfUnbuiltDwellingsBecomeZero) {
    SaveImage image = ImageWithRecords();
    CastleCopy castle;
    castle.load(image, Position);
    const std::array<bool, 12> built{true, false, true, false, false, false, false, false, true, false, false, true};
    std::uint32_t bits = 0x40;
    for (std::size_t j = 0; j < built.size(); ++j) {
        // The mask of dwelling j is entry 14 + j of the table. Troop counts of 100 + j differ per
        // dwelling, so a shifted index shows: dwelling 2 keeps 102, while unbuilt dwelling 1 drops
        // to 0.
        if (built[j]) bits |= BuildingMasks[14 + j];
        castle.set(castle::TroopsAvailable[j], static_cast<std::uint16_t>(100 + j));
    }
    castle.set(castle::BuildingBits, bits);

    CommitCastle(castle, TavernStates{}, image);

    for (std::size_t j = 0; j < built.size(); ++j)
        EXPECT_EQ(image.get(Castles.at(Position) + castle::TroopsAvailable[j]), built[j] ? 100 + j : 0) << "dwelling " << j;
}

TEST(CastleCommit, CopiesTheWholeRecordAndTheTavernStates) {
    SaveImage image = ImageWithRecords();
    CastleCopy castle;
    castle.load(image, Position);
    castle.set(castle::GuildLevel, std::uint8_t{2});
    // With all bits set and a guild level of 2 the commit has nothing to correct, so the expected
    // record can be taken from the copy beforehand.
    castle.set(castle::BuildingBits, std::uint32_t{0xFFFFFFFF});
    castle.setText(castle::CastleNameText, "Stonehold");
    TavernStates tavern;
    tavern.load(image);
    tavern.put(12, HeroStateInTavern);
    tavern.put(30, HeroStateFree);

    SaveImage expected = image;
    expected.copyFrom(castle, 0, Castles.at(Position), CastleRecordSize);
    expected.put(HeroTavernState.at(12), HeroStateInTavern);
    expected.put(HeroTavernState.at(30), HeroStateFree);

    CommitCastle(castle, tavern, image);

    EXPECT_EQ(image, expected);
}

}  // namespace
}  // namespace z2
