/*
 * Checks the two commits that write into kingdom records: the cheat flag and the seven resource
 * quantities. Each test starts from a fixture image, runs one commit and compares the result with
 * the expected flags or the expected whole image, so a write to the wrong kingdom shows up as well
 * as a missing one. Input out of range must throw RangeError and leave the image as it was.
 */
#include <gtest/gtest.h>

#include <limits>

#include "commit_fixture.h"
#include "savegame/editing/commit_rules.h"

namespace z2 {
namespace {

// Differs from 0 and 1, the values a checkbox can give, so a skipped flag can be told from a
// written one.
constexpr std::uint8_t Untouched = 7;

SaveImage ImageWithCheatFlags(std::uint8_t players) {
    SaveImage image = ImageWithRecords();
    image.set(PlayerCount, players);
    for (std::size_t k = 0; k < Kingdoms.count; ++k) image.set(Kingdoms.at(k) + kingdom::CheaterFlag, Untouched);
    return image;
}

struct CheatCase {
    std::uint8_t players;
    bool checked;
};

class CheatFlagCommit : public ::testing::TestWithParam<CheatCase> {};

TEST_P(CheatFlagCommit, ReachesOnlyTheKingdomsInPlay) {
    SaveImage image = ImageWithCheatFlags(GetParam().players);

    CommitCheatFlag(GetParam().checked, image);

    for (std::size_t k = 0; k < Kingdoms.count; ++k) {
        // With 3 players and a checked box, kingdoms 0 to 2 must hold 1 and the later ones keep 7.
        const std::uint8_t expected = k < GetParam().players ? GetParam().checked : Untouched;
        EXPECT_EQ(image.get(Kingdoms.at(k) + kingdom::CheaterFlag), expected) << "kingdom " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheatFlagCommit,
                         ::testing::Values(CheatCase{0, true}, CheatCase{3, false}, CheatCase{3, true}, CheatCase{6, false},
                                           CheatCase{6, true}));

TEST(CheatFlagCommit, APlayerCountAboveSixChangesNothing) {
    SaveImage image = ImageWithCheatFlags(7);
    const SaveImage before = image;

    EXPECT_THROW(CommitCheatFlag(true, image), RangeError);
    EXPECT_EQ(image, before);
}

// Zero, a negative number and the largest 32-bit value must all arrive unchanged, so the commit
// may not clamp.
constexpr ResourceQuantities Quantities{5, 0, std::numeric_limits<std::int32_t>::max(), -1, 999999999, 12, 250000};

struct ResourceCase {
    int resColorTag;
    std::size_t kingdom;
};

class ResourceCommit : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(ResourceCommit, GoesIntoTheChosenKingdomOnly) {
    SaveImage image = ImageWithRecords();
    SaveImage expected = image;
    for (std::size_t r = 0; r < Quantities.size(); ++r)
        expected.set(Kingdoms.at(GetParam().kingdom) + kingdom::KingdomResources[r], Quantities[r]);

    CommitResources(GetParam().resColorTag, Quantities, image);

    EXPECT_EQ(image, expected);
}

// Tag 1000 + k selects kingdom k, while tag 0 falls back to kingdom 0.
INSTANTIATE_TEST_SUITE_P(Cases, ResourceCommit,
                         ::testing::Values(ResourceCase{0, 0},  // no kingdom chosen
                                           ResourceCase{1000, 0}, ResourceCase{1003, 3}, ResourceCase{1005, 5}));

class ResourceCommitRefused : public ::testing::TestWithParam<int> {};

TEST_P(ResourceCommitRefused, ChangesNothing) {
    SaveImage image = ImageWithRecords();
    const SaveImage before = image;

    EXPECT_THROW(CommitResources(GetParam(), Quantities, image), RangeError);
    EXPECT_EQ(image, before);
}

// 999 and 1006 lie just outside the tags 1000 to 1005.
INSTANTIATE_TEST_SUITE_P(Cases, ResourceCommitRefused, ::testing::Values(6, 999, 1006, -1, -1001));

}  // namespace
}  // namespace z2
