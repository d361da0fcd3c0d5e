// Revealing the map, the water and the puzzle for one kingdom.
#include <gtest/gtest.h>

#include "savegame/layout.h"
#include "savegame/map/reveal.h"
#include "tests/fixtures/save_builder.h"

namespace z2 {
namespace {

using fixtures::SaveBuilder;

// A small map whose visibility bytes are a pattern, so that a bit set or
// cleared where it should not be shows.
constexpr std::size_t Width = 8;
SaveBuilder patternMap() {
    SaveBuilder b(fixtures::Kind::ExpansionSingle, Width);
    // Because 37 is odd, the 64 products stay distinct after the cut to a byte, so a byte written
    // to the wrong tile shows as well.
    for (std::size_t i = 0; i < b.map().MapVisibility.size(); ++i)
        b.map().MapVisibility.put(i, static_cast<std::uint8_t>(i * 37));
    // Sprite 200 is not water, so the only water on the map is what a test puts there itself.
    for (std::size_t y = 0; y < Width; ++y)
        for (std::size_t x = 0; x < Width; ++x) b.tile(x, y).set(tile::TerrainSprite, 200);
    return b;
}

TEST(MapReveal, TheWholeMapSetsOnlyTheKingdomsBit) {
    SaveBuilder b = patternMap();
    ByteBuffer expected = b.map().MapVisibility;
    // Kingdom 2 owns bit 1 << 2 = 0x04. The other five kingdoms' bits, and the two above them,
    // must keep the pattern.
    for (std::size_t i = 0; i < expected.size(); ++i) expected.put(i, static_cast<std::uint8_t>(expected.at(i) | 0x04));

    RevealMap(b.map(), 2);
    EXPECT_EQ(b.map().MapVisibility, expected);
    // The bit is set and not toggled, so a second call leaves the same bytes.
    RevealMap(b.map(), 2);
    EXPECT_EQ(b.map().MapVisibility, expected) << "again changes nothing more";
}

TEST(MapReveal, WaterIsTheSpritesBelow30) {
    const struct {
        std::uint16_t sprite;
        bool water;
    } cases[] = {{0, true}, {29, true}, {30, false}, {255, false}, {256, false}, {0xFFFF, false}};
    SaveBuilder b = patternMap();
    // The six sprites go to columns 0 to 5 of row 1. 256 is there because its low byte is 0: a
    // test of the low byte alone would take it for water.
    for (std::size_t i = 0; i < std::size(cases); ++i) b.tile(i, 1).set(tile::TerrainSprite, cases[i].sprite);
    const ByteBuffer before = b.map().MapVisibility;

    RevealWater(b.map(), 5);

    for (std::size_t i = 0; i < before.size(); ++i) {
        // Visibility bytes run row by row, so sprite 29 in column 1 of row 1 belongs to byte 1 * 8
        // + 1 = 9. Kingdom 5 has bit 0x20.
        const std::size_t x = i % Width, y = i / Width;
        const bool water = y == 1 && x < std::size(cases) && cases[x].water;
        const auto expected = static_cast<std::uint8_t>(water ? before.at(i) | 0x20 : before.at(i));
        EXPECT_EQ(b.map().MapVisibility.at(i), expected) << "tile " << i;
    }
    for (const auto& c : cases) EXPECT_EQ(IsWaterSprite(c.sprite), c.water) << c.sprite;
}

TEST(MapReveal, AMapWithoutWaterKeepsEveryByte) {
    SaveBuilder b = patternMap();
    const ByteBuffer before = b.map().MapVisibility;
    RevealWater(b.map(), 0);
    EXPECT_EQ(b.map().MapVisibility, before);
}

TEST(MapReveal, ThePuzzleMarksTheObelisksOnTheMapAtMost48) {
    const struct {
        std::uint8_t count;
        std::size_t marked;
    } cases[] = {{0, 0}, {12, 12}, {48, 48}, {49, 48}, {255, 48}};
    for (const auto& c : cases) {
        SaveImage image;
        image.set(ObeliskCount, c.count);
        // The first and the 48th obelisk already carry another kingdom's bit, which must survive
        // next to the new one.
        image.set(ObeliskVisitBits[0], std::uint8_t{0b1000});
        image.set(ObeliskVisitBits[47], std::uint8_t{0b1});
        ObeliskVisitCopy visits;
        // The copy has to be loaded before the reveal, because RevealPuzzle adds its bit to what
        // the copy holds. The count of obelisks comes from the image. For a count of 49 or 255 the
        // result stops at the 48 entries there are.
        visits.load(image);

        EXPECT_EQ(ObelisksOnMap(image), c.marked);
        EXPECT_EQ(RevealPuzzle(visits, image, 1), c.marked);
        for (std::size_t o = 0; o < ObeliskVisitCopy::Count; ++o) {
            const std::uint8_t before = image.get(ObeliskVisitBits[o]);
            const auto expected = static_cast<std::uint8_t>(o < c.marked ? before | 0b10 : before);
            EXPECT_EQ(visits.visitors(o), expected) << int{c.count} << " obelisks, obelisk " << o;
        }
    }
}

TEST(MapReveal, AKingdomOutsideTheSixChangesNothing) {
    SaveBuilder b = patternMap();
    // A water tile is needed here. Otherwise RevealWater could leave the bytes alone just because
    // it found nothing to reveal.
    b.tile(0, 0).set(tile::TerrainSprite, 3);
    const ByteBuffer before = b.map().MapVisibility;
    SaveImage image;
    // With no obelisks there is nothing to mark, yet kingdom 6 must still be refused, so the
    // kingdom is checked whatever the count.
    image.set(ObeliskCount, std::uint8_t{0});
    ObeliskVisitCopy visits;

    EXPECT_THROW(RevealMap(b.map(), 6), RangeError);
    EXPECT_THROW(RevealWater(b.map(), 6), RangeError);
    EXPECT_THROW(RevealPuzzle(visits, image, 6), RangeError);
    EXPECT_EQ(b.map().MapVisibility, before);
}

}  // namespace
}  // namespace z2
