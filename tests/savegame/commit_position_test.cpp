/*
 * Commits edited hero and castle copies into a save image and compares the image byte by byte.
 * Each copy remembers the record it was loaded from, and only that decides where a commit writes,
 * not the index stored in the record's own bytes. The same tests run for both kinds through two
 * adapter structs.
 */
#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "savegame/editing/commit_rules.h"

namespace z2 {
namespace {

// Gives the typed tests one set of names for the hero side. The default HeroControls fills the
// extra argument, so the tests deal only with copy and image.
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

// A record goes back where it was loaded from, whatever its own index byte
// says; the byte is carried as stored, and no other record changes.
TYPED_TEST(CommitPosition, GoesWhereItWasLoadedFromWhateverItsOwnIndex) {
    using R = TypeParam;
    constexpr std::size_t loaded = 7;
    constexpr std::size_t last = R::Array.count - 1;

    // Covers the matching index, the first and last records, one past the end, and the largest
    // byte.
    for (const std::size_t ownIndex : {loaded, std::size_t{0}, last, last + 1, std::size_t{0xFF}}) {
        SCOPED_TRACE(ownIndex);
        SaveImage image = ImageWithRecords();
        typename R::Copy copy;
        copy.load(image, loaded);
        copy.set(R::OwnIndex, static_cast<std::uint8_t>(ownIndex));
        copy.setText(R::Name, "Moved");
        const SaveImage before = image;

        R::commit(copy, image);

        for (std::size_t r = 0; r < R::Array.count; ++r) {
            // Record 7 is compared with the copy, whose bytes start at 0; the others are compared
            // with the earlier image at the same absolute offset.
            const ByteBuffer& expected = r == loaded ? copy : static_cast<const ByteBuffer&>(before);
            const std::size_t from = r == loaded ? 0 : R::Array.at(r);
            for (std::size_t b = 0; b < R::Array.stride; ++b)
                ASSERT_EQ(image.at(R::Array.at(r) + b), expected.at(from + b)) << "record " << r << " byte " << b;
        }
        EXPECT_EQ(image.get(R::Array.at(loaded) + R::OwnIndex), ownIndex);
    }
}

TYPED_TEST(CommitPosition, ACopyNeverLoadedChangesNothing) {
    using R = TypeParam;
    SaveImage image = ImageWithRecords();
    const SaveImage before = image;
    typename R::Copy copy;  // never loaded
    // 3 is a valid index, so a commit that relied on this byte would overwrite record 3 instead of
    // throwing.
    copy.set(R::OwnIndex, std::uint8_t{3});
    const ByteBuffer copyBefore = copy;

    EXPECT_THROW(R::commit(copy, image), RangeError);
    EXPECT_EQ(image, before);
    EXPECT_EQ(static_cast<const ByteBuffer&>(copy), copyBefore);
}

}  // namespace
}  // namespace z2
