/*
 * Checks the commits for data that belongs to the map: the ultimate artifact's place and identity,
 * and the visitor bits of the obelisks. Expected images are built by writing fields directly, then
 * compared whole with the committed image, so stray writes fail too.
 */
#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "savegame/editing/commit_rules.h"

namespace z2 {
namespace {

TEST(UltimateArtifactCommit, WritesPlaceAndIdentity) {
    SaveImage image = ImageWithRecords();
    SaveImage expected = image;
    expected.set(UltimateArtifactPosX, std::uint8_t{40});
    expected.set(UltimateArtifactPosY, std::uint8_t{9});
    expected.set(UltimateArtifactId, std::uint8_t{0xFF});

    CommitUltimateArtifact(UltimateArtifact{40, 9, 0xFF}, image);

    EXPECT_EQ(image, expected);
    EXPECT_EQ(UltimateArtifact::readFrom(image), (UltimateArtifact{40, 9, 0xFF}));
}

TEST(ObeliskCommit, ObelisksAreNumberedAsInTheImage) {
    SaveImage image = ImageWithRecords();
    ObeliskVisitCopy visits;
    visits.load(image);
    const std::uint8_t firstBefore = visits.visitors(0);
    visits.markVisited(0, 5);
    visits.markVisited(47, 0);
    visits.markVisited(47, 2);

    SaveImage expected = image;
    // Each obelisk has one byte with a bit per kingdom: kingdom 5 adds 1 << 5 = 0x20, and kingdoms
    // 0 and 2 together add 0x05. Bits already set must survive, hence the OR with the old byte.
    expected.set(ObeliskVisitBits[0], static_cast<std::uint8_t>(firstBefore | 0x20));
    expected.set(ObeliskVisitBits[47], static_cast<std::uint8_t>(image.get(ObeliskVisitBits[47]) | 0x05));

    CommitObelisks(visits, image);

    EXPECT_EQ(image, expected);
}

TEST(ObeliskCommit, ObelisksAndKingdomsOutsideTheirRangeThrow) {
    ObeliskVisitCopy visits;
    EXPECT_THROW(visits.markVisited(48, 0), RangeError);
    EXPECT_THROW(visits.markVisited(0, 6), RangeError);
    EXPECT_THROW(visits.visitors(48), RangeError);
    // A copy that was never loaded reads as unvisited, and the refused marks above left no bit
    // behind.
    EXPECT_EQ(visits.visitors(0), 0);
}

}  // namespace
}  // namespace z2
