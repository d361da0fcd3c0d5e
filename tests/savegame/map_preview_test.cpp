// The map preview's picture and markers, and the ultimate artifact's rules.
#include <gtest/gtest.h>

#include "savegame/errors.h"
#include "savegame/ids.h"
#include "savegame/map/map_markers.h"
#include "savegame/map/map_picture.h"
#include "savegame/map/ultimate_artifact.h"
#include "savegame/records.h"
#include "tests/fixtures/save_builder.h"

#include <vector>

namespace z2 {
namespace {

using fixtures::SaveBuilder;

// HeroMarkers and CastleMarkers take a conversion for the text they show. This one hands the bytes
// back unchanged, so a hint can be compared directly with the name put into the record.
std::string asIs(std::string_view raw) { return std::string(raw); }

// The rows pair the first and last sprite of each range (0 and 29, 30 and 91, 92 and 145, and so
// on), then step just past the end at 432. The shade decides between two colours, and the band
// depends on the sprite: water is dark from shade 111 to 134, while sprites 30 to 91 are dark from
// 4 to 73. A shade of 40 therefore leaves water bright but would darken sprite 30.
TEST(MapPicture, TerrainColoursAtEveryRangeLimitAndShadeBand) {
    const Rgb water{16, 32, 128}, waterShaded{4, 20, 100};
    const struct {
        std::uint16_t sprite;
        std::uint8_t shade;
        Rgb colour;
    } cases[] = {
        {0, 0, water},        {12, 110, water},          {12, 111, waterShaded}, {12, 120, waterShaded},
        {29, 134, waterShaded}, {29, 135, water},        {12, 40, water},
        {30, 3, {32, 100, 24}}, {30, 4, {12, 76, 8}},    {91, 73, {12, 76, 8}},   {91, 74, {32, 100, 24}},
        {92, 40, {192, 192, 192}}, {145, 120, {220, 220, 220}},
        {146, 4, {0, 24, 0}},   {207, 0, {4, 48, 0}},
        {208, 73, {4, 4, 4}},   {261, 255, {36, 36, 36}},
        {262, 4, {168, 124, 20}}, {320, 200, {200, 160, 24}},
        {321, 50, {80, 36, 4}}, {360, 100, {104, 52, 16}},
        {361, 5, {164, 88, 16}}, {414, 80, {217, 122, 35}},
        {415, 73, {192, 148, 108}}, {431, 74, {216, 184, 152}},
        {432, 40, UnknownTerrainColor}, {0xFFFF, 0, UnknownTerrainColor},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerrainColor(c.sprite, c.shade), c.colour) << "sprite " << c.sprite << " shade " << int(c.shade);
}

// The side is the width times the cell size, so it isn't one fixed number: 36 * 8, 72 * 4 and 144
// * 2 all give 288, but 108 * 3 gives 324. A width of 255 still gets a cell of one pixel, and a
// width of 0 gives 0 for both instead of a division by zero.
TEST(MapPicture, CellSizesAndSides) {
    const struct {
        std::size_t width;
        int cell;
        std::size_t side;
    } cases[] = {{36, 8, 288}, {72, 4, 288}, {108, 3, 324}, {144, 2, 288}, {0, 0, 0}, {255, 1, 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(MapCellSize(c.width), c.cell) << c.width;
        EXPECT_EQ(MapPictureSide(c.width), c.side) << c.width;
    }
}

// A 36 x 36 map: each cell in its tile's colour, the frame black, and a pixel
// outside the square untouched.
TEST(MapPicture, CellsAndFrameOfA36TileMap) {
    SaveBuilder b(fixtures::Kind::ExpansionSingle, 36);
    // Sprite 100 with shade 0 gives the light colour {220, 220, 220}. With this one background, a
    // cell drawn at the wrong place stands out against its neighbours.
    for (std::size_t y = 0; y < 36; ++y)
        for (std::size_t x = 0; x < 36; ++x) b.tile(x, y).set(tile::TerrainSprite, 100).set(tile::TileShade, 0);
    // Three tiles differ: the first, one in the middle and the last. The middle one has x and y
    // unequal, so swapped coordinates would show, and sprite 500 lies beyond the known ranges and
    // must come out as UnknownTerrainColor.
    b.tile(0, 0).set(tile::TerrainSprite, 12).set(tile::TileShade, 120);
    b.tile(5, 3).set(tile::TerrainSprite, 300);
    b.tile(35, 35).set(tile::TerrainSprite, 500);
    // The picture is 288 pixels square, but a row here is 290 long and there are 289 rows. The
    // spare columns and the spare row catch a drawing that runs over its edge or takes the
    // picture's side for the stride.
    constexpr std::size_t stride = 290;
    constexpr std::uint32_t untouched = 0x12345678;
    std::vector<std::uint32_t> pixels(stride * 289, untouched);
    DrawMapPicture(b.map(), 36, pixels, stride);

    auto at = [&](std::size_t x, std::size_t y) { return pixels[y * stride + x]; };
    // Pixels are 32 bits with opaque alpha in the top byte, then red, green and blue.
    auto argb = [](Rgb c) { return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b; };
    constexpr std::uint32_t black = 0xFF000000u;
    // Pixel (0, 0) belongs to the frame, so the first cell is sampled at (1, 1) and at its last
    // pixel (7, 7). The next cell on the diagonal starts at (8, 8).
    EXPECT_EQ(at(1, 1), argb({4, 20, 100})) << "shaded water";
    EXPECT_EQ(at(7, 7), argb({4, 20, 100}));
    EXPECT_EQ(at(8, 8), argb({220, 220, 220})) << "the next cell";
    // Tile (5, 3) with cells of 8 covers x from 5 * 8 = 40 to 47 and y from 3 * 8 = 24 to 31.
    // Pixel (39, 24), checked afterwards, is the last one of the cell to its left.
    for (std::size_t y = 24; y < 32; ++y)
        for (std::size_t x = 40; x < 48; ++x) ASSERT_EQ(at(x, y), argb({200, 160, 24})) << x << "," << y;
    EXPECT_EQ(at(39, 24), argb({220, 220, 220}));
    // The last tile covers 280 to 287 both ways, so 283 lies inside it and clear of the frame.
    EXPECT_EQ(at(283, 283), argb(UnknownTerrainColor));
    // The frame lies inside the square, on its outermost pixels 0 and 287, and replaces the cell
    // colours there. Drawn before the cells it would be painted over.
    for (std::size_t i = 0; i < 288; ++i) {
        ASSERT_EQ(at(i, 0), black);
        ASSERT_EQ(at(i, 287), black);
        ASSERT_EQ(at(0, i), black);
        ASSERT_EQ(at(287, i), black);
    }
    EXPECT_EQ(at(288, 5), untouched);
    EXPECT_EQ(at(5, 288), untouched);
}

TEST(MapPicture, TooFewPixelsIsARangeErrorAndNoWidthDrawsNothing) {
    SaveBuilder b(fixtures::Kind::ExpansionSingle, 36);
    // One row short: 288 rows of 288 are needed. The same buffer is then accepted for width 0,
    // because a side of 0 needs no pixels.
    std::vector<std::uint32_t> pixels(288 * 287);
    EXPECT_THROW(DrawMapPicture(b.map(), 36, pixels, 288), RangeError);
    EXPECT_NO_THROW(DrawMapPicture(b.map(), 0, pixels, 288));
}

// Heroes and castles at (10, 20) and the ultimate artifact there, for every
// map size: markers on the cell, two cells up and left, one cell left.
TEST(MapMarkers, PlacesForEveryMapSize) {
    for (std::uint8_t size : {36, 72, 108, 144}) {
        SaveBuilder b(fixtures::Kind::ExpansionSingle, size);
        b.playerCount(2);
        // Colour 4 differs from the kingdom's number 1 and the hero's race 2, so the picture
        // checked below can only match if it comes from the owner's colour.
        b.kingdom(1).set(kingdom::KingdomColor, 4);
        b.hero(3).set(hero::OwnerKingdom, 1).set(hero::PosX, 10).set(hero::PosY, 20).set(hero::HeroRace, 2);
        // NoKingdom is a valid owner for a castle and selects UnownedCastlePicture, unlike the
        // out-of-range owner that a later test expects to be refused.
        b.castle(7).set(castle::CastlePresent, 1).set(castle::OwnerKingdom, NoKingdom).set(castle::PosX, 10)
            .set(castle::PosY, 20);
        // With cells of 8 the hero lies at (80, 160), the castle at (8 * 8, 18 * 8) = (64, 144)
        // and the artifact at (72, 160).
        const int c = MapCellSize(size);
        const std::vector<MapMarker> heroes = HeroMarkers(b.image(), c, asIs);
        const std::vector<MapMarker> castles = CastleMarkers(b.image(), c, asIs);
        ASSERT_EQ(heroes.size(), 1u);
        ASSERT_EQ(castles.size(), 1u);
        EXPECT_EQ(heroes[0].place, (MarkerPlace{10 * c, 20 * c})) << int(size);
        EXPECT_EQ(heroes[0].picture, 4);
        EXPECT_EQ(castles[0].place, (MarkerPlace{8 * c, 18 * c})) << int(size);
        EXPECT_EQ(castles[0].picture, UnownedCastlePicture);
        EXPECT_EQ(GrailMarkPlace(10, 20, c), (MarkerPlace{9 * c, 20 * c})) << int(size);
    }
    // On a 72-wide map with the picture at (0, 87): hero (40, 167), castle (32, 159), artifact (36, 167).
    EXPECT_EQ(GrailMarkPlace(10, 20, 4).left, 36);
    // The mark goes one cell left, so column 0 with cells of 2 gives -2. Marker places must stay
    // signed for this.
    EXPECT_EQ(GrailMarkPlace(0, 0, 2), (MarkerPlace{-2, 0})) << "a marker may lie left of the picture";
}

TEST(MapMarkers, InRecordOrderWithTheirHints) {
    SaveBuilder b;
    b.playerCount(3);
    // Kingdoms 0, 1 and 2 get colours 5, 4 and 3, so a picture taken from the kingdom's number
    // instead of its colour fails.
    for (std::size_t k = 0; k < 3; ++k) b.kingdom(k).set(kingdom::KingdomColor, static_cast<std::uint8_t>(5 - k));
    // The higher record number is filled first, here and for the castles, so the order of the
    // results can only come from the record numbers and not from the order of filling.
    b.hero(9).set(hero::OwnerKingdom, 2).set(hero::HeroRace, 1).set(hero::HeroAttack, 7).text(hero::HeroNameText, "Zed");
    b.hero(2).set(hero::OwnerKingdom, 0).set(hero::HeroRace, 0).text(hero::HeroNameText, "Abcdefghijklm");
    b.castle(40).set(castle::CastlePresent, 1).set(castle::OwnerKingdom, 1).text(castle::CastleNameText, "Keep");
    b.castle(3).set(castle::CastlePresent, 1).set(castle::OwnerKingdom, 2).text(castle::CastleNameText, "Abcdefghijklm");

    const std::vector<MapMarker> heroes = HeroMarkers(b.image(), 8, asIs);
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0].picture, 5);
    // The 13 letters of the name and " - " make 16 characters. A name that fills its field must
    // not lose its last letter or draw in the byte behind it.
    EXPECT_EQ(heroes[0].hint.substr(0, 16), "Abcdefghijklm - ");
    EXPECT_EQ(heroes[1].picture, 3);
    EXPECT_NE(heroes[1].hint.find("Zed - "), std::string::npos);
    // Lines of the hint end in CR LF, and the value is set apart from its label by blanks, so the
    // exact spacing is part of the check.
    EXPECT_NE(heroes[1].hint.find("\r\nAttack:           7\r\n"), std::string::npos);
    const std::vector<MapMarker> castles = CastleMarkers(b.image(), 8, asIs);
    ASSERT_EQ(castles.size(), 2u);
    EXPECT_EQ(castles[0].hint, "Abcdefghijkl") << "a castle's name is 12 characters at most";
    EXPECT_EQ(castles[0].picture, 3);
    EXPECT_EQ(castles[1].hint, "Keep");
    EXPECT_EQ(castles[1].picture, 4);
}

TEST(MapMarkers, NoneInPlayAndDamagedRecords) {
    SaveBuilder b;
    // In a newly built save no hero has an owner and no castle is present, and such records yield
    // no marker instead of an error.
    EXPECT_TRUE(HeroMarkers(b.image(), 8, asIs).empty());
    EXPECT_TRUE(CastleMarkers(b.image(), 8, asIs).empty());

    SaveBuilder race;
    // The owner is valid here, so the error can only come from race 6. The cases below likewise
    // damage just the owner, with 6 for a hero and 7 for a castle.
    race.hero(0).set(hero::OwnerKingdom, 0).set(hero::HeroRace, 6);
    EXPECT_THROW(HeroMarkers(race.image(), 8, asIs), RangeError);
    SaveBuilder owner;
    owner.hero(0).set(hero::OwnerKingdom, 6);
    EXPECT_THROW(HeroMarkers(owner.image(), 8, asIs), RangeError);
    SaveBuilder castleOwner;
    castleOwner.castle(0).set(castle::CastlePresent, 1).set(castle::OwnerKingdom, 7);
    EXPECT_THROW(CastleMarkers(castleOwner.image(), 8, asIs), RangeError);
}

TEST(UltimateArtifact, WhichIdsNameAnArtifactAndTheirNames) {
    EXPECT_TRUE(HasUltimateArtifact(0));
    EXPECT_TRUE(HasUltimateArtifact(102));
    // 103 is a boundary of its own: it names no artifact, yet ArtifactName answers it with an
    // empty text, while 104 and -1 are range errors.
    for (std::uint8_t none : {103, 104, 254, 255}) EXPECT_FALSE(HasUltimateArtifact(none)) << int(none);
    EXPECT_EQ(ArtifactName(0, 1).find('\r'), std::string::npos);
    EXPECT_FALSE(ArtifactName(0, 1).empty());
    EXPECT_EQ(ArtifactName(103, 1), "");
    EXPECT_THROW(ArtifactName(104, 1), RangeError);
    EXPECT_THROW(ArtifactName(-1, 0), RangeError);
}

// The dialog from opening to OK or Cancel, by the artifact it opens with.
TEST(UltimateArtifact, DialogStatesFromOpenToConfirm) {
    // Ids 0 and 7 open with the first flag false, 8 and above with it true, so the flag picks the
    // list that holds the item. Ids from 103 up open as NoArtifactItem with the coordinates
    // hidden. On a 36-wide map x is held between 9 and 26: 30 becomes 26 and 5 becomes 9.
    const struct {
        std::uint8_t id;
        std::uint8_t x;
        ArtifactChoice opened;
        int openedX;
    } cases[] = {
        {0xFF, 20, {true, NoArtifactItem, false}, 20},
        {0, 30, {false, 0, true}, 26},
        {7, 5, {false, 7, true}, 9},
        {8, 26, {true, 8, true}, 26},
        {50, 9, {true, 50, true}, 9},
        {102, 10, {true, 102, true}, 10},
        {103, 12, {true, NoArtifactItem, false}, 12},
        {200, 12, {true, NoArtifactItem, false}, 12},
    };
    for (const auto& c : cases) {
        const UltimateArtifact accepted{c.x, 200, c.id};
        const UltimateArtifactDialogStart start = StartUltimateArtifactDialog(accepted, 36, 36);
        EXPECT_EQ(start.choice, c.opened) << int(c.id);
        EXPECT_EQ(start.x, c.openedX) << int(c.id);
        EXPECT_EQ(start.y, 26) << "y beyond the map shows the limit";
        // The untouched opening state is confirmed at once. An artifact is stored with the limited
        // coordinates, whereas none takes its place from accepted, so y stays 200 although the
        // dialog showed 26. Ids 103 and 200 are both stored as 0xFF then.
        const auto confirmed = ConfirmUltimateArtifact(start.choice.item, start.x, start.y, start.limits, accepted);
        ASSERT_TRUE(confirmed);
        if (c.opened.item == NoArtifactItem)
            EXPECT_EQ(*confirmed, (UltimateArtifact{c.x, 200, 0xFF})) << "none keeps the place last confirmed";
        else
            EXPECT_EQ(*confirmed, (UltimateArtifact{static_cast<std::uint8_t>(c.openedX), 26, c.id}));
    }
}

TEST(UltimateArtifact, ListChangesAndTypedCoordinates) {
    const ArtifactChoice none{true, NoArtifactItem, false};
    EXPECT_EQ(ChangeArtifactList(none, false), (ArtifactChoice{false, 0, false})) << "coordinates stay hidden";
    // Item 5 is in both lists and survives the change to the longer one. Item 50 is not in the
    // shorter list, so going back falls to item 0.
    EXPECT_EQ(ChangeArtifactList({false, 5, true}, true), (ArtifactChoice{true, 5, true}));
    EXPECT_EQ(ChangeArtifactList({true, 50, true}, false), (ArtifactChoice{false, 0, true}));
    EXPECT_EQ(ChooseArtifactItem(none, 12), (ArtifactChoice{true, 12, true}));
    // Choosing none hides the coordinates again, and choosing an artifact shows them.
    EXPECT_EQ(ChooseArtifactItem({true, 12, true}, NoArtifactItem), none);

    // The upper limit is the size less 10: 144 gives 134 and 72 gives 62. Width and height are
    // limited separately.
    const CoordinateLimits limits = UltimateArtifactLimits(144, 72);
    EXPECT_EQ(limits.maxX, 134);
    EXPECT_EQ(limits.maxY, 62);
    const UltimateArtifact accepted{40, 40, 3};
    // Typed values outside the limits are moved to the nearer end instead of being refused: 999
    // becomes 134 and 0 becomes 9.
    EXPECT_EQ(*ConfirmUltimateArtifact(4, 999, 0, limits, accepted), (UltimateArtifact{134, 9, 4}));
    // -1 is not the same as NoArtifactItem: it gives no result at all, while NoArtifactItem gives
    // a confirmed place without an artifact.
    EXPECT_FALSE(ConfirmUltimateArtifact(-1, 20, 20, limits, accepted)) << "no item chosen changes nothing";
    EXPECT_EQ(UltimateArtifactLimits(0, 12).maxX, 9) << "a map too small keeps both ends at 9";
}

}  // namespace
}  // namespace z2
