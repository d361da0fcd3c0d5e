// The barrier rows of a map and the kingdoms' tent visits.
#include <gtest/gtest.h>

#include "savegame/layout.h"
#include "savegame/map/barriers.h"
#include "savegame/records.h"
#include "tests/fixtures/map_save.h"

#include <string>
#include <vector>

namespace z2 {
namespace {

using fixtures::SaveBuilder;

// Holds its own copy of the word, so that rows can be kept and compared after the scan has ended.
struct Row {
    int colour;
    std::string word;
    friend bool operator==(const Row&, const Row&) = default;
};
// GoogleTest finds this by its name and argument type and uses it to print the rows of a failed
// comparison.
void PrintTo(const Row& row, std::ostream* out) { *out << row.colour << " " << row.word; }

// Returns nothing if the scan throws, which is why the test of a failing scan counts rows in a
// callback of its own.
std::vector<Row> rowsOf(const MapPart& map) {
    std::vector<Row> rows;
    ScanBarriers(map, [&](const BarrierRow& row) { rows.push_back({row.colour, std::string(row.word)}); });
    return rows;
}

TEST(BarrierScan, ARowPerColourInTheOrderColoursFirstOccurWithTheFirstTilesWord) {
    SaveBuilder b = fixtures::mapSave();
    const std::vector<Row> expected{{fixtures::Red, "Armor"}, {fixtures::Aqua, "Advance"},
                                    {fixtures::Gold, "Kingdom"}, {fixtures::Green, "Zombie"}};
    EXPECT_EQ(rowsOf(b.map()), expected);
    EXPECT_TRUE(rowsOf(SaveBuilder().map()).empty());
}

TEST(BarrierScan, AWordOutsideTheTableStopsTheScanAfterTheRowsBefore) {
    SaveBuilder b;
    // Red's second tile carries word 211, yet the scan passes: Red already has its row from the
    // tile before.
    b.barrier(0, 0, fixtures::Red, 1).barrier(1, 0, fixtures::Red, 211).barrier(2, 0, fixtures::Aqua, 210);
    EXPECT_EQ(rowsOf(b.map()), (std::vector<Row>{{fixtures::Red, "Advent"}, {fixtures::Aqua, "Zombie"}}))
        << "a later tile of a colour is never looked up";

    // Green is a new colour, so its word has to be looked up and throws. By then Red and Aqua have
    // been handed to the callback, and those two calls stand.
    b.barrier(3, 0, fixtures::Green, 1023);
    std::size_t painted = 0;
    EXPECT_THROW(ScanBarriers(b.map(), [&](const BarrierRow&) { ++painted; }), RangeError);
    EXPECT_EQ(painted, 2u);
}

TEST(TentVisits, AToggleChangesTheBitInBothBytes) {
    SaveImage image;
    image.set(Kingdoms.at(1) + kingdom::TentVisitBits, std::uint8_t{0b0001'0001});
    image.set(Kingdoms.at(1) + kingdom::TentVisitBitsCopy, std::uint8_t{0b0001'0001});
    const TentVisit green{1, fixtures::Green};
    EXPECT_TRUE(TentVisited(image, green));
    EXPECT_FALSE(TentVisited(image, {0, fixtures::Green}));

    // The whole image is compared, so a toggle that touched any byte besides these two would fail.
    SaveImage expected = image;
    expected.set(Kingdoms.at(1) + kingdom::TentVisitBits, std::uint8_t{0b0000'0001});
    expected.set(Kingdoms.at(1) + kingdom::TentVisitBitsCopy, std::uint8_t{0b0000'0001});
    ToggleTentVisit(image, green);
    EXPECT_EQ(image, expected);
    EXPECT_FALSE(TentVisited(image, green));

    // A copy that differs takes the toggled bits.
    image.set(Kingdoms.at(1) + kingdom::TentVisitBitsCopy, std::uint8_t{0xEE});
    // The new value is worked out from the first byte and written to both: 0b0000'0001 with Red's
    // bit is 0b1000'0001. Toggling the copy by itself would have turned 0xEE into 0x6E.
    ToggleTentVisit(image, {1, fixtures::Red});
    EXPECT_EQ(image.get(Kingdoms.at(1) + kingdom::TentVisitBits), 0b1000'0001);
    EXPECT_EQ(image.get(Kingdoms.at(1) + kingdom::TentVisitBitsCopy), 0b1000'0001);

    // Kingdom 6 and colour 8 are the first values out of range; both must be refused before
    // anything is written.
    const SaveImage kept = image;
    EXPECT_THROW(ToggleTentVisit(image, {6, 0}), RangeError);
    EXPECT_THROW(ToggleTentVisit(image, {0, 8}), RangeError);
    EXPECT_EQ(image, kept);
}

TEST(TentVisits, ATagNamesKingdomAndColour) {
    EXPECT_EQ(TentVisitTag({0, 0}), 4000);
    // A tag is 4000 + 16 x kingdom + colour, so kingdom 1 with colour 4 gives 4020.
    EXPECT_EQ(TentVisitTag({1, 4}), 4020);
    EXPECT_EQ(TentVisitTag({2, 7}), 4039);
    const struct {
        int tag;
        std::optional<std::pair<std::size_t, int>> visit;
    } cases[] = {{3999, std::nullopt}, {4000, {{0, 0}}}, {4039, {{2, 7}}}, {4256, {{16, 0}}}, {4257, std::nullopt}};
    for (const auto& c : cases) {
        const std::optional<TentVisit> visit = TentVisitOfTag(c.tag);
        const auto named = visit ? std::optional(std::pair(visit->kingdom, int{visit->colour})) : std::nullopt;
        EXPECT_EQ(named, c.visit) << c.tag;
    }
}

}  // namespace
}  // namespace z2
