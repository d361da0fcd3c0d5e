/*
 * Pins the sentences that name the two sides of an alliance game. The first tests hand FindAllies
 * a list of players and an index range; the later ones build a save with AllianceGame, let
 * VictoryHint read it back and compare the finished sentence. VictoryHint also breaks long lines,
 * so most expected sentences go through WrapHint first, which keeps these tests independent of
 * where the breaks fall.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "savegame/info/alliances.h"
#include "savegame/info/condition_hints.h"
#include "savegame/info/hint_wrap.h"
#include "savegame/layout.h"
#include "tests/fixtures/save_builder.h"
#include "tests/savegame/info_code_page.h"

namespace z2 {
namespace {

constexpr int Russian = 0;
constexpr int English = 1;

// Four players named as the game names them; `human` is the one human player.
std::vector<Player> FourPlayers(std::size_t human) {
    std::vector<Player> players;
    for (const char* colour : {"Red", "Blue", "Green", "Tan"}) players.push_back({std::string(colour) + " player", true});
    // The index is not checked here, so `human` must be 0 to 3.
    players[human].computer = false;
    return players;
}

// The two numbers are the first and last player index, both included. The human is left out of the
// list of names and becomes "You", wherever he stands in the range: with human 1 and range 0 to 1,
// Red is the ally. The number of names left chooses between "ally" and "allies".
TEST(FindAllies, NamesTheHumansSideFromTheHumansView) {
    const auto players = FourPlayers(0);
    EXPECT_EQ(FindAllies(players, 0, 1, English).text, "You and your ally Blue");
    EXPECT_TRUE(FindAllies(players, 0, 1, English).withHuman);
    EXPECT_EQ(FindAllies(players, 0, 0, English).text, "You");
    EXPECT_EQ(FindAllies(players, 0, 3, English).text, "You and your allies Blue, Green and Tan");
    EXPECT_EQ(FindAllies(players, 0, 2, Russian).text, "Вы и Ваши союзники Blue и Green");
    EXPECT_EQ(FindAllies(FourPlayers(1), 0, 1, English).text, "You and your ally Red");
}

TEST(FindAllies, NamesTheEnemySide) {
    const auto players = FourPlayers(0);
    const Alliance enemies = FindAllies(players, 1, 3, English);
    EXPECT_EQ(enemies.text, "the enemy alliance of Blue, Green and Tan");
    EXPECT_FALSE(enemies.withHuman);
    EXPECT_EQ(FindAllies(players, 2, 2, English).text, "the enemy - Green");
    // A first index one past the last is an empty range: the text keeps its introduction and names
    // nobody.
    EXPECT_EQ(FindAllies(players, 4, 3, English).text, "the enemy - ");
    EXPECT_EQ(FindAllies(players, 2, 3, Russian).text, "альянс врагов Green и Tan");
}

// Players 0 and 2 are both human here, and index 2 counts. The range 0 to 1 therefore lacks the
// human although Red is no computer, and without any human a range is an enemy side.
TEST(FindAllies, TheHumanIsTheLastPlayerWhoIsNoComputer) {
    auto players = FourPlayers(0);
    players[2].computer = false;
    EXPECT_FALSE(FindAllies(players, 0, 1, English).withHuman);
    EXPECT_EQ(FindAllies(players, 2, 3, English).text, "You and your ally Tan");
    for (auto& p : players) p.computer = true;
    EXPECT_EQ(FindAllies(players, 0, 1, English).text, "the enemy alliance of Red and Blue");
}

// One " player" is deleted per name, and from the text gathered so far, not from the name itself.
// "Dark player player" loses one for itself and the second when Lich, who has none of his own, is
// added.
TEST(FindAllies, DeletesTheFirstPlayerWordOfTheTextBehindEveryName) {
    std::vector<Player> players{{"Sir", false}, {"Dark player player", true}, {"Lich", true}};
    EXPECT_EQ(FindAllies(players, 1, 2, English).text, "the enemy alliance of Dark and Lich");
    players = {{"Lich", false}, {"Dark player", true}, {"Grey", true}};
    EXPECT_EQ(FindAllies(players, 0, 2, English).text, "You and your allies Dark and Grey");
}

TEST(FindAllies, APlayerOutsideTheMapsPlayersIsARangeError) {
    const auto players = FourPlayers(0);
    EXPECT_THROW(FindAllies(players, 2, 4, English), RangeError);
    EXPECT_THROW(FindAllies(players, 3, 1, English), RangeError);
    // First 4 with last 3 is the empty range after four players, so it passes, while 3 with 1 lies
    // further apart and throws.
    EXPECT_NO_THROW(FindAllies(players, 4, 3, English));
}

// A single game of four players, the first alliance of `firstTeam` players.
fixtures::SaveBuilder AllianceGame(std::uint16_t firstTeam, std::size_t human) {
    fixtures::SaveBuilder save;
    save.playerCount(4);
    const char* colours[] = {"Red player", "Blue player", "Green player", "Tan player"};
    for (std::size_t k = 0; k < 4; ++k) save.player(k, colours[k], k != human);
    // Kind 4 is the alliance victory and its parameter the size of the first alliance.
    // WinAlsoNormal is set on purpose: the expected sentences show that an alliance hint gets no
    // standard victory added.
    save.set(WinCondition, 4).set(WinConditionParam, firstTeam).set(WinAlsoNormal, 1);
    return save;
}

// Takes the builder by value, so a test can go on changing its own save between calls.
std::string Hint(fixtures::SaveBuilder save, int lang = English) {
    return VictoryHint(save.image(), lang, testing::Decode1251, ",");
}

TEST(AllianceVictory, PutsTheHumansAllianceFirst) {
    EXPECT_EQ(Hint(AllianceGame(2, 0)), WrapHint("You and your ally Blue must defeat the enemy alliance of Green and Tan"));
    EXPECT_EQ(Hint(AllianceGame(2, 1)), WrapHint("You and your ally Red must defeat the enemy alliance of Green and Tan"));
    // The first alliance is players 0 and 1, but human 3 belongs to the second, so the sides are
    // swapped in the sentence.
    EXPECT_EQ(Hint(AllianceGame(2, 3)), WrapHint("You and your ally Green must defeat the enemy alliance of Red and Blue"));
    EXPECT_EQ(Hint(AllianceGame(1, 2), Russian),
              WrapHint("Вы и Ваши союзники Blue и Tan должны победить врага - Red"));
}

TEST(AllianceVictory, AFirstAllianceOfAllPlayersLeavesTheEnemyUnnamed) {
    // With 4 of 4 players in the first alliance the second range runs from 4 to 3 and is empty.
    EXPECT_EQ(Hint(AllianceGame(4, 0)), WrapHint("You and your allies Blue, Green and Tan must defeat the enemy - "));
}

TEST(AllianceVictory, ACampaignNamesNoPlayers) {
    auto save = AllianceGame(0, 0);
    // Game type 2 takes a fixed sentence before any player is looked up; a first alliance of 0
    // would otherwise throw, as the next test shows.
    save.set(GameType, 2u).set(MapPlayerCount, 0);
    EXPECT_EQ(Hint(save), "To defeat the enemy alliance");
    EXPECT_EQ(Hint(save, Russian), " Победить альянс врагов");
}

TEST(AllianceVictory, ImpossibleAlliancesAreRangeErrors) {
    EXPECT_THROW(Hint(AllianceGame(0, 0)), RangeError);
    EXPECT_THROW(Hint(AllianceGame(5, 0)), RangeError);
    // An alliance of 1 fits four players, so here the player counts 0 and 7 cause the errors.
    auto save = AllianceGame(1, 0);
    save.set(MapPlayerCount, 0);
    EXPECT_THROW(Hint(save), RangeError);
    save.set(MapPlayerCount, 7);
    EXPECT_THROW(Hint(save), RangeError);
}

}  // namespace
}  // namespace z2
