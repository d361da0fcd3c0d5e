// The sphinxes of a map: where they stand and what their records hold.
#include <gtest/gtest.h>

#include "savegame/map/sphinxes.h"
#include "savegame/map/tiles.h"
#include "tests/fixtures/map_save.h"

#include <string>
#include <vector>

namespace z2 {
namespace {

using fixtures::SaveBuilder;
using fixtures::SphinxEntry;

TEST(SphinxScan, FindsEverySphinxInTileOrderWithItsRecord) {
    SaveBuilder b = fixtures::mapSave();
    const std::vector<SphinxOnMap> sphinxes = FindSphinxes(b.map());
    ASSERT_EQ(sphinxes.size(), 3u);

    // Tiles are numbered row by row: column 20 of row 5 on this 72-wide map is tile 380.
    EXPECT_EQ(sphinxes[0].tile, 5u * 72 + 20);
    EXPECT_FALSE(sphinxes[0].record.waiting());

    const SphinxRiddleRecord& echo = sphinxes[1].record;
    EXPECT_EQ(sphinxes[1].tile, 1000u);
    // PlaceOfTile undoes that numbering: 1000 = 13 * 72 + 64.
    const TilePlace place = PlaceOfTile(1000, 72);
    EXPECT_EQ(place.x, 64u);
    EXPECT_EQ(place.y, 13u);
    EXPECT_TRUE(echo.waiting());
    EXPECT_EQ(echo.rewardArtifact(), 5);
    EXPECT_EQ(echo.rewardAmount(0), 10);
    EXPECT_EQ(echo.rewardAmount(1), 0);
    EXPECT_EQ(echo.rewardAmount(6), 25000);
    EXPECT_EQ(echo.answers(), (std::vector<std::string>{"echo", "shadow", "silence"}));
    EXPECT_EQ(echo.riddle(), "I speak without a mouth and hear without ears.");

    // Fields that are full to their last byte end by their length. A reader that looked for a NUL
    // would run on into the next answer or past the riddle.
    const SphinxRiddleRecord& full = sphinxes[2].record;
    EXPECT_EQ(full.rewardArtifact(), std::nullopt);
    EXPECT_EQ(full.answers(), (std::vector<std::string>{"Thirteenchars", "Thirteen more"})) << "13 bytes, no NUL";
    EXPECT_EQ(full.riddle().size(), 500u) << "500 bytes, no NUL";
    EXPECT_EQ(full.riddle().substr(0, 9), "Riddle 0.");
}

TEST(SphinxScan, ASphinxOnTheLastTileIsFound) {
    SaveBuilder b;
    // The builder's map is 36 wide by default, so (35, 35) is tile 1295, and a scan that stops one
    // tile early would miss it.
    b.sphinx(35, 35, SphinxEntry{});
    const std::vector<SphinxOnMap> sphinxes = FindSphinxes(b.map());
    ASSERT_EQ(sphinxes.size(), 1u);
    EXPECT_EQ(sphinxes[0].tile, 36u * 36 - 1);
}

TEST(SphinxRecord, TheRewardArtifactIsNoneAbove103) {
    // The stored value has 16 bits and the result 8, so the limit must be applied before
    // narrowing: 65535 is none and not 255.
    for (const auto& [stored, shown] : {std::pair<std::uint16_t, std::optional<std::uint8_t>>{0, 0}, {103, 103},
                                        {104, std::nullopt}, {255, std::nullopt}, {65535, std::nullopt}}) {
        const SphinxRiddleRecord record(ByteBuffer(fixtures::sphinxEntryBytes({.artifact = stored})));
        EXPECT_EQ(record.rewardArtifact(), shown) << stored;
    }
}

TEST(SphinxRecord, AShortEntryIsReadAsFarAsItGoesAndTheRestIsZero) {
    std::vector<std::uint8_t> entry = fixtures::sphinxEntryBytes({.rewards = {0, 0, 0, 0, 0, 0, -300},
                                                                  .answers = {"one", "two"},
                                                                  .riddle = "A riddle cut short by the entry"});
    // The entry ends 8 bytes into the riddle, just after "A riddle". The record keeps its full
    // size with zeros behind, so the text still ends properly, and the answers and rewards in
    // front of it are intact. The reward of -300 shows that amounts are signed.
    entry.resize(sphinx::SphinxRiddleText.offset + 8);
    const SphinxRiddleRecord record{ByteBuffer(entry)};
    EXPECT_EQ(record.riddle(), "A riddle");
    EXPECT_EQ(record.answers(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(record.rewardAmount(6), -300);
    EXPECT_EQ(record.size(), SphinxRiddleRecordSize);

    entry.resize(3);  // waiting, and no answer count
    // Building a record from three bytes succeeds, and the missing answer count reads as 0. Only
    // answers() refuses that, so the other fields of a damaged entry can still be read.
    const SphinxRiddleRecord stub{ByteBuffer(entry)};
    EXPECT_TRUE(stub.waiting());
    EXPECT_EQ(stub.riddle(), "");
    EXPECT_THROW(stub.answers(), RangeError);
}

TEST(SphinxRecord, AnAnswerCountOutsideOneToEightIsARangeError) {
    for (std::uint8_t count : {0, 9, 255}) {
        std::vector<std::uint8_t> entry = fixtures::sphinxEntryBytes({});
        // The count is changed in the finished bytes, since the fixture derives it from the list
        // of answers. 0 and 9 are the nearest values outside the range, and 8 is accepted below.
        entry[sphinx::SphinxAnswerCount.offset] = count;
        EXPECT_THROW(SphinxRiddleRecord(ByteBuffer(entry)).answers(), RangeError) << int{count};
    }
    const SphinxEntry answers{.answers = std::vector<std::string>(8, "a")};
    const SphinxRiddleRecord eight{ByteBuffer(fixtures::sphinxEntryBytes(answers))};
    EXPECT_EQ(eight.answers().size(), 8u);
}

TEST(SphinxScan, AReferenceToNoEntryIsARangeError) {
    // References count from 1. With one map object, 0 and 2 lie on either side of the only valid
    // number, and 8191 lies far beyond it.
    for (std::uint16_t reference : {0, 2, 8191}) {
        SaveBuilder b;  // one map object
        b.sphinxReference(3, 3, reference);
        EXPECT_THROW(FindSphinxes(b.map()), RangeError) << reference;
    }
}

TEST(SphinxScan, AMapHoldsAt256Sphinxes) {
    SaveBuilder b;
    b.sphinx(0, 0, SphinxEntry{});
    const auto pointAtTheSphinx = [&](std::size_t count) {
        // The sphinx on tile 0 counts as the first, so i starts at 1 and count becomes the total.
        // All tiles refer to the same entry 2, behind the builder's own object, so the limit is on
        // tiles and not on entries.
        for (std::size_t i = 1; i < count; ++i) b.sphinxReference(i % 36, i / 36, 2);
    };
    pointAtTheSphinx(256);
    EXPECT_EQ(FindSphinxes(b.map()).size(), 256u);
    // This repeats the earlier references and adds tile 256, the one that goes over the limit.
    pointAtTheSphinx(257);
    EXPECT_THROW(FindSphinxes(b.map()), RangeError);
}

}  // namespace
}  // namespace z2
