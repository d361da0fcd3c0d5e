/*
 * Checks which record of the image a hero or castle copy is written to. The same tests run for
 * both kinds through small adapter structs that supply the array, the index field, the name field
 * and the commit call. The copy's own index decides the target; the index it was loaded from
 * serves only as a fallback, and without either the commit must throw and change nothing.
 */
#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "savegame/editing/commit_rules.h"

namespace z2 {
namespace {

// Adapter for the typed tests. The page controls are left at their defaults because only the
// target position matters here.
struct HeroRecords {
    using Copy = HeroCopy;
    static constexpr RecordArray Array = Heroes;
    static constexpr Field<std::uint8_t> OwnIndex = hero::HeroId;
    static constexpr TextField Name = hero::HeroNameText;
    static void commit(HeroCopy& copy, SaveImage& image) { CommitHero(copy, HeroControls{}, image); }
};

struct CastleRecords {
    using Copy = CastleCopy;
    static constexpr RecordArray Array = Castles;
    static constexpr Field<std::uint8_t> OwnIndex = castle::CastleIndex;
    static constexpr TextField Name = castle::CastleNameText;
    static void commit(CastleCopy& copy, SaveImage& image) { CommitCastle(copy, TavernStates{}, image); }
};

template <typename Records>
class CommitPosition : public ::testing::Test {};

using RecordKinds = ::testing::Types<HeroRecords, CastleRecords>;
TYPED_TEST_SUITE(CommitPosition, RecordKinds);

// A record is committed at its own index; one whose index names no record of
// its array, where it was loaded from, so one bad byte does not block saving.
TYPED_TEST(CommitPosition, FollowsTheOwnIndexElseTheSource) {
    using R = TypeParam;
    constexpr std::size_t loaded = 7;
    constexpr std::size_t last = R::Array.count - 1;
    // For heroes, with 54 records, 53 is the last own index that is followed; 54 and 0xFF send the
    // record back to 7.
    const std::vector<std::pair<std::size_t, std::size_t>> cases{
        {loaded, loaded}, {0, 0}, {last, last}, {last + 1, loaded}, {0xFF, loaded}};  // own index -> committed into

    for (const auto& [ownIndex, committedInto] : cases) {
        SCOPED_TRACE(ownIndex);
        SaveImage image = ImageWithRecords();
        typename R::Copy copy;
        copy.load(image, loaded);
        // Must come after load, which fills the copy from record 7 and would replace the index.
        copy.set(R::OwnIndex, static_cast<std::uint8_t>(ownIndex));
        copy.setText(R::Name, "Moved");

        R::commit(copy, image);

        EXPECT_EQ(image.text(R::Array.at(committedInto) + R::Name), "Moved");
        // The bad index itself is still written as it stands; only the target falls back.
        EXPECT_EQ(image.get(R::Array.at(committedInto) + R::OwnIndex), ownIndex);
    }
}

TYPED_TEST(CommitPosition, ABadIndexWithNoSourceChangesNothing) {
    using R = TypeParam;
    SaveImage image = ImageWithRecords();
    const SaveImage before = image;
    typename R::Copy copy;  // never loaded
    // The count is the first index past the array, so it names no record.
    copy.set(R::OwnIndex, static_cast<std::uint8_t>(R::Array.count));
    // Taken as the plain buffer so that the bytes of the copy can be compared after the throw.
    const ByteBuffer copyBefore = copy;

    EXPECT_THROW(R::commit(copy, image), RangeError);
    EXPECT_EQ(image, before);
    EXPECT_EQ(static_cast<const ByteBuffer&>(copy), copyBefore);
}

}  // namespace
}  // namespace z2
