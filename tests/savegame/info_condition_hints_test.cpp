/*
 * Pins the sentences that tell how a game is won or lost, as read from the condition kind and
 * parameter in a save. The fixture's Victory and Loss write those two fields and return the hint,
 * so a test prepares just what the kind looks up, such as castles, heroes or the y coordinate.
 * Other fields keep their value from one call to the next within a test, which makes the order of
 * the lines matter; each test starts with a new fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "savegame/info/condition_hints.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "tests/fixtures/save_builder.h"
#include "tests/savegame/info_code_page.h"

namespace z2 {
namespace {

constexpr int Russian = 0;
constexpr int English = 1;

class ConditionHintsTest : public ::testing::Test {
protected:
    // Leaves WinConditionY and WinAlsoNormal as the test set them. The separator is a no-break
    // space, which the gold hint must show in place of a plain blank.
    std::string Victory(std::uint8_t kind, std::uint16_t param, int lang = English) {
        save.set(WinCondition, kind).set(WinConditionParam, param);
        return VictoryHint(save.image(), lang, testing::Decode1251, "\u00A0");
    }
    std::string Loss(std::uint8_t kind, std::uint16_t param, int lang = English) {
        save.set(LossCondition, kind).set(LossConditionParam, param);
        return LossHint(save.image(), lang, testing::Decode1251);
    }
    // Sets no CastlePresent, since the hints find a castle by its coordinates alone.
    void CastleAt(std::size_t c, std::uint8_t x, std::uint8_t y, const std::string& name) {
        save.castle(c).set(castle::PosX, x).set(castle::PosY, y).text(castle::CastleNameText, name);
    }

    fixtures::SaveBuilder save;
};

TEST_F(ConditionHintsTest, VictoryKindsNameWhatToDo) {
    CastleAt(5, 10, 20, "Ironhold");
    // Shares its square with castle 5, so the expected 'Ironhold' shows that the lowest record
    // wins.
    CastleAt(7, 10, 20, "Second");
    save.set(WinConditionY, 20);
    save.hero(53).text(hero::HeroNameText, "Thirteen_char");
    EXPECT_EQ(Victory(0, 0), "Defeat all enemy Heroes and capture all enemy \r\nTown and Castles");
    EXPECT_EQ(Victory(1, 0x0A0A), "Capture the Castle 'Ironhold'");  // the low byte is x
    // The low byte 0x35 is 53, the hero's record; the high byte is ignored here, whereas the loss
    // condition uses all 16 bits.
    EXPECT_EQ(Victory(2, 0x0135), "Defeat the Hero 'Thirteen_char'");
    // The parameter counts thousands of gold.
    EXPECT_EQ(Victory(5, 150), "Accumulate 150\u00A0000 of gold in your treasury");
    EXPECT_EQ(Victory(6, 0), "");
}

TEST_F(ConditionHintsTest, ArtifactVictoryNamesTheUltimateArtifactOrTheArtifactBeforeTheParameter) {
    EXPECT_EQ(Victory(3, 0), "Find the Ultimate Artifact");
    // 0 is reserved for the Ultimate Artifact, so 87 names table entry 86. 104 reaches the last
    // entry, whose name is empty, and 105 throws in a later test.
    EXPECT_EQ(Victory(3, 87), "Find the 'Spell Scroll'");
    EXPECT_EQ(Victory(3, 87, Russian), "Найти Артефакт 'Spell Scroll'");
    EXPECT_EQ(Victory(3, 104), "Find the ''");
}

TEST_F(ConditionHintsTest, TheStandardVictoryFollowsEveryKindButTheAlliance) {
    save.set(WinAlsoNormal, 1);
    // The sentences are joined first and wrapped as one: up to "by" they take 45 columns, and the
    // blank in column 46 ends the line.
    EXPECT_EQ(Victory(3, 0), "Find the Ultimate Artifact, or you may win by \r\ndefeating all enemy Heroes and capturing all \r\n"
                             "enemy Towns and Castles");
    // A kind without a text of its own still gets the addition, comma included.
    EXPECT_EQ(Victory(9, 0), ", or you may win by defeating all enemy \r\nHeroes and capturing all enemy Towns and \r\nCastles");
    // The flag must be exactly 1; another nonzero value adds nothing.
    save.set(WinAlsoNormal, 2);
    EXPECT_EQ(Victory(3, 0), "Find the Ultimate Artifact");
}

TEST_F(ConditionHintsTest, NamesFromTheSaveAreDecoded) {
    CastleAt(0, 3, 4, testing::Encode1251("Крепость"));
    save.set(WinConditionY, 4).set(LossConditionY, 4);
    EXPECT_EQ(Victory(1, 3, Russian), "Захватить Замок 'Крепость'");
    EXPECT_EQ(Loss(1, 3, Russian), "Потерять Город 'Крепость'");
}

TEST_F(ConditionHintsTest, LossKindsNameWhatNotToLose) {
    CastleAt(9, 1, 2, "Twelve_chars_");
    save.set(LossConditionY, 2);
    save.hero(12).text(hero::HeroNameText, "Lord Haart");
    EXPECT_EQ(Loss(0, 0), "Lose all your Heroes and Castles");
    // The low byte 1 is x and the 7 above it is ignored. The name comes back cut to 12 characters.
    EXPECT_EQ(Loss(1, 0x0701), "Lose the Castle 'Twelve_chars'");
    EXPECT_EQ(Loss(2, 12), "Lose the Hero 'Lord Haart'");
    // An unknown loss kind falls back to the standard sentence, while an unknown victory kind
    // gives an empty one.
    EXPECT_EQ(Loss(4, 12), "Lose all your Heroes and Castles");
}

// Days count from 1. For 45, the 44 days before it hold one month of 28 and leave 16, which is two
// weeks and 2 days: month 2, week 3, day 3. That sentence has 46 columns, one more than WrapHint
// would leave whole.
TEST_F(ConditionHintsTest, TheTimeLimitCountsMonthsOfFourWeeksAndIsNotWrapped) {
    EXPECT_EQ(Loss(3, 0), "Fail to win by the end of Month 1 Week 1 Day 0");
    EXPECT_EQ(Loss(3, 28), "Fail to win by the end of Month 1 Week 4 Day 7");
    EXPECT_EQ(Loss(3, 29), "Fail to win by the end of Month 2 Week 1 Day 1");
    EXPECT_EQ(Loss(3, 45), "Fail to win by the end of Month 2 Week 3 Day 3");
    EXPECT_EQ(Loss(3, 45, Russian), "Не успеть до конца Месяца 2 Недели 3 Дня 3");
}

TEST_F(ConditionHintsTest, LookupsOutsideTheImageOrTablesAreRangeErrors) {
    for (std::size_t c = 0; c < Castles.count; ++c) save.castle(c).set(castle::PosX, 1);  // none at x 2
    EXPECT_THROW(Victory(1, 2), RangeError);
    EXPECT_THROW(Loss(1, 2), RangeError);
    // Heroes are records 0 to 53, so 54 is the first one outside.
    EXPECT_THROW(Victory(2, 54), RangeError);
    EXPECT_THROW(Loss(2, 54), RangeError);
    EXPECT_THROW(Loss(2, 0x0100), RangeError);  // the whole 16-bit value is the hero
    EXPECT_THROW(Victory(3, 105), RangeError);
    EXPECT_THROW(Victory(0, 0, 2), RangeError);
}

// The picture number is the condition kind itself, here 3 for both, though the kind means an
// artifact for victory and a time limit for loss.
TEST_F(ConditionHintsTest, PicturesAndHintsFollowTheSavesConditions) {
    save.set(WinCondition, 3).set(WinConditionParam, 0).set(LossCondition, 3).set(LossConditionParam, 45);
    EXPECT_EQ(VictoryPicture(save.image()), 3);
    EXPECT_EQ(VictoryHint(save.image(), English, testing::Decode1251, ","), "Find the Ultimate Artifact");
    EXPECT_EQ(LossPicture(save.image()), 3);
    EXPECT_EQ(LossHint(save.image(), English, testing::Decode1251), "Fail to win by the end of Month 2 Week 3 Day 3");
}

}  // namespace
}  // namespace z2
