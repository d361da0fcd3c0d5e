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
    const Case cases[] = {{0, 0, 50},  {1, 0, 80},  {2, 0, 100}, {3, 0, 120}, {4, 0, 140}, {5, 0, 50},
                          {0, 1, 70},  {0, 2, 90},  {0, 3, 130}, {0, 4, 50},  {0, 9, 50},  {2, 3, 180},
                          {4, 3, 220}, {4, 4, 140}, {255, 255, 50}};
    for (const auto& c : cases) EXPECT_EQ(Rating(c.game, c.map), c.rating) << int{c.game} << " " << int{c.map};
}

class InfoPageTest : public ::testing::Test {
protected:
    InfoPageValues Read(std::uint8_t edition = GameEditionExpansion) {
        return ReadInfoPage(save.image(), edition, testing::Decode1251);
    }
    void Description(const std::string& raw) { save.text(MapDescriptionText, raw); }

    fixtures::SaveBuilder save;
};

TEST_F(InfoPageTest, ShowsTheSavesGeneralFacts) {
    save.set(MapWidth, 108).set(GameDifficulty, 2).set(MapDifficulty, 3).set(PlayerCount, 6);
    save.text(MapTitle, testing::Encode1251("Долина"));
    Description("Two rivers");
    const InfoPageValues info = Read();
    EXPECT_EQ(info.coordinateMax, 107);
    EXPECT_EQ(info.mapSize, "Large");
    EXPECT_EQ(info.mapTitle, "Долина");
    EXPECT_EQ(info.edition, "Orlimund");
    EXPECT_EQ(Read(GameEditionBase).edition, "Vantreth");
    EXPECT_EQ(info.gameDifficulty, "Hard");
    EXPECT_EQ(info.mapDifficulty, "Expert");
    EXPECT_EQ(info.numberOfTeams, "6");
    EXPECT_EQ(info.description, "Two rivers");
    EXPECT_EQ(info.rating, "180%");
    EXPECT_FALSE(info.cheater);
}

TEST_F(InfoPageTest, MapSizesAreNamedByWidth) {
    const std::pair<std::uint8_t, const char*> sizes[] = {{36, "Small"}, {72, "Medium"}, {108, "Large"}, {144, "Huge (XL)"}};
    for (const auto& [width, name] : sizes) {
        save.set(MapWidth, width);
        EXPECT_EQ(Read().mapSize, name);
    }
}

TEST_F(InfoPageTest, ADescriptionOfMoreThan167CharactersGetsAScrollBar) {
    Description(std::string(167, 'd'));
    EXPECT_FALSE(Read().descriptionScrollBar);
    Description(std::string(168, 'd'));
    EXPECT_TRUE(Read().descriptionScrollBar);
    // Characters count, not the bytes of their UTF-8 form.
    Description(std::string(167, '\xC4'));
    EXPECT_FALSE(Read().descriptionScrollBar);
    Description(std::string(298, '\xC4'));  // the whole field, no NUL
    EXPECT_EQ(Read().description.size(), 2u * 298);
}

TEST_F(InfoPageTest, TheCheaterBoxLooksAtTheKingdomsInPlayOnly) {
    save.set(PlayerCount, 3);
    save.kingdom(4).set(kingdom::CheaterFlag, 1);
    save.kingdom(1).set(kingdom::CheaterFlag, 2);
    EXPECT_FALSE(Read().cheater);
    save.kingdom(2).set(kingdom::CheaterFlag, 1);
    EXPECT_TRUE(Read().cheater);
}

TEST_F(InfoPageTest, ValuesOutsideTheirTablesAreRangeErrors) {
    save.set(MapWidth, 36).set(PlayerCount, 6);
    EXPECT_NO_THROW(Read());
    EXPECT_THROW(Read(2), RangeError);
    save.set(GameDifficulty, 5);
    EXPECT_THROW(Read(), RangeError);
    save.set(GameDifficulty, 4).set(MapDifficulty, 5);
    EXPECT_THROW(Read(), RangeError);
    save.set(MapDifficulty, 4).set(PlayerCount, 7);
    EXPECT_THROW(Read(), RangeError);
    save.set(PlayerCount, 6).set(MapWidth, 160);
    EXPECT_THROW(Read(), RangeError);
}

}  // namespace
}  // namespace z2
