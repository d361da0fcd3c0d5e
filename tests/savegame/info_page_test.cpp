/*
 * Pins the values shown about a saved game: map size, names of difficulties and editions, decoded
 * texts, rating and cheater mark. Rating is tested alone as plain arithmetic, the rest through a
 * fixture whose save fields are set and then read through image(). Lookups in a table of names
 * throw a RangeError beyond its end, while the team count and the rating accept any byte, and the
 * last two tests hold that difference.
 */
#include <gtest/gtest.h>

#include <string>

#include "savegame/info/info_values.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "tests/fixtures/save_builder.h"
#include "tests/savegame/info_code_page.h"

namespace z2 {
namespace {

TEST(Rating, AddsTheMapDifficultyBonusToTheGameDifficultyBase) {
    struct Case {
        std::uint8_t game, map;
        int rating;
    };
    // The bases for game difficulty 0 to 4 are 50, 80, 100, 120 and 140, and map difficulty 1 to 3
    // adds 20, 40 or 80. So {2, 3} is 100 + 80 = 180. A game difficulty beyond 4 counts as 50 and
    // a map difficulty beyond 3 adds nothing.
    const Case cases[] = {{0, 0, 50},  {1, 0, 80},  {2, 0, 100}, {3, 0, 120}, {4, 0, 140}, {5, 0, 50},
                          {0, 1, 70},  {0, 2, 90},  {0, 3, 130}, {0, 4, 50},  {0, 9, 50},  {2, 3, 180},
                          {4, 3, 220}, {4, 4, 140}, {255, 255, 50}};
    // The casts to int print the two bytes as numbers; a std::uint8_t would be printed as a
    // character.
    for (const auto& c : cases) EXPECT_EQ(Rating(c.game, c.map), c.rating) << int{c.game} << " " << int{c.map};
}

class InfoPageTest : public ::testing::Test {
protected:
    const SaveImage& image() { return save.image(); }
    Description ReadDescription() { return MapDescription(image(), testing::Decode1251); }
    void Describe(const std::string& raw) { save.text(MapDescriptionText, raw); }

    fixtures::SaveBuilder save;
};

TEST_F(InfoPageTest, ShowsTheSavesGeneralFacts) {
    save.set(MapWidth, 108).set(GameDifficulty, 2).set(MapDifficulty, 3).set(PlayerCount, 6);
    save.text(MapTitle, testing::Encode1251("Долина"));
    Describe("Two rivers");
    // Coordinates start at 0, so a map 108 wide ends at 107.
    EXPECT_EQ(CoordinateMax(image()), 107);
    EXPECT_EQ(MapSizeName(image()), "Large");
    EXPECT_EQ(MapTitleText(image(), testing::Decode1251), "Долина");
    EXPECT_EQ(EditionName(GameEditionExpansion), "Orlimund");
    EXPECT_EQ(EditionName(GameEditionBase), "Vantreth");
    EXPECT_EQ(GameDifficultyName(image()), "Hard");
    EXPECT_EQ(MapDifficultyName(image()), "Expert");
    EXPECT_EQ(NumberOfTeams(image()), "6");
    EXPECT_EQ(ReadDescription().text, "Two rivers");
    // Uses the same two difficulties as the names above: 100 + 80.
    EXPECT_EQ(RatingText(image()), "180%");
    EXPECT_FALSE(AnyCheater(image()));
}

TEST_F(InfoPageTest, MapSizesAreNamedByWidth) {
    const std::pair<std::uint8_t, const char*> sizes[] = {{36, "Small"}, {72, "Medium"}, {108, "Large"}, {144, "Huge (XL)"}};
    for (const auto& [width, name] : sizes) {
        save.set(MapWidth, width);
        EXPECT_EQ(MapSizeName(image()), name);
    }
}

TEST_F(InfoPageTest, ADescriptionOfMoreThan167CharactersGetsAScrollBar) {
    // 167 is the last length without a scroll bar. The byte 0xC4 below decodes to a two-byte
    // letter, so 167 of them make 334 bytes and still need none.
    Describe(std::string(167, 'd'));
    EXPECT_FALSE(ReadDescription().scrollBar);
    Describe(std::string(168, 'd'));
    EXPECT_TRUE(ReadDescription().scrollBar);
    // Characters count, not the bytes of their UTF-8 form.
    Describe(std::string(167, '\xC4'));
    EXPECT_FALSE(ReadDescription().scrollBar);
    Describe(std::string(298, '\xC4'));  // the whole field, no NUL
    // 298 letters of two bytes each make 596 bytes, so a field filled to its end loses nothing.
    EXPECT_EQ(ReadDescription().text.size(), 2u * 298);
}

TEST_F(InfoPageTest, TheCheaterBoxLooksAtTheKingdomsInPlayOnly) {
    // Three players put kingdoms 0 to 2 in play. Kingdom 4 is flagged but outside, and the 2 in
    // kingdom 1 does not count, because the flag must be 1.
    save.set(PlayerCount, 3);
    save.kingdom(4).set(kingdom::CheaterFlag, 1);
    save.kingdom(1).set(kingdom::CheaterFlag, 2);
    EXPECT_FALSE(AnyCheater(image()));
    save.kingdom(2).set(kingdom::CheaterFlag, 1);
    EXPECT_TRUE(AnyCheater(image()));
}

TEST_F(InfoPageTest, ValuesOutsideTheirTablesAreRangeErrors) {
    // Each field holds the last value its lookup accepts; further down each is raised by one and
    // must throw.
    save.set(MapWidth, 159).set(GameDifficulty, 4).set(MapDifficulty, 4).set(PlayerCount, 6);
    EXPECT_NO_THROW(MapSizeName(image()));
    EXPECT_NO_THROW(GameDifficultyName(image()));
    EXPECT_NO_THROW(MapDifficultyName(image()));
    EXPECT_NO_THROW(AnyCheater(image()));
    EXPECT_THROW(EditionName(2), RangeError);
    save.set(MapWidth, 160).set(GameDifficulty, 5).set(MapDifficulty, 5).set(PlayerCount, 7);
    EXPECT_THROW(MapSizeName(image()), RangeError);
    EXPECT_THROW(GameDifficultyName(image()), RangeError);
    EXPECT_THROW(MapDifficultyName(image()), RangeError);
    EXPECT_THROW(KingdomsInPlay(image()), RangeError);
    // The player count bounds the loop over kingdoms, so 7 has to fail before a seventh record is
    // read.
    EXPECT_THROW(AnyCheater(image()), RangeError);
}

TEST_F(InfoPageTest, TheTeamCountAndTheRatingAreShownForAnyValue) {
    save.set(GameDifficulty, 5).set(MapDifficulty, 5);
    EXPECT_EQ(RatingText(image()), "50%");
    // The count is shown as one character, the code of '0' plus the count, not as a decimal
    // number. 10 gives 48 + 10 = 58, a colon, and 255 gives 303, which is U+012F.
    const std::pair<std::uint8_t, const char*> counts[] = {{0, "0"}, {7, "7"}, {10, ":"}, {79, "\u007F"}, {80, "\u0080"},
                                                           {255, "\u012F"}};
    for (const auto& [count, shown] : counts) {
        save.set(PlayerCount, count);
        EXPECT_EQ(NumberOfTeams(image()), shown) << int{count};
    }
}

}  // namespace
}  // namespace z2
