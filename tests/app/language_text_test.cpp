/*
 * Checks the text functions behind the language switch and the tables they read, without any
 * window. Whole hints are translated by finding them in one language's list and taking the entry
 * at the same index in the other. Hints put together from several pieces go through functions that
 * replace only the known words and keep names and numbers. The table tests pin row positions and
 * line breaks, because a shifted row or a changed break would pair the wrong texts or stop an
 * exact match.
 */
#include "app/caption_table.h"
#include "app/language_text.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/skill_hints.h"
#include "savegame/tables/spell_hints.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace z2 {
namespace {

// A two-language list shaped like the hint tables: entry 0 is empty.
const std::vector<std::string_view> kRussian{"", "Огонь\r\nЖжёт", "Вода", "Вода"};
// Entries 2 and 3 are equal in Russian but differ here, so a result of "Water" or "Sea" tells
// which of the two was matched.
const std::vector<std::string_view> kEnglish{"", "Fire\r\nBurns", "Water", "Sea"};

// The text is looked up in the first list and answered from the second: "Огонь\r\nЖжёт" stands at
// index 1, so the result is entry 1 of the English list, line break included.
TEST(TranslateEntry, EqualEntryBecomesTheEntryOfTheCurrentLanguage) {
    EXPECT_EQ(translateEntry("Огонь\r\nЖжёт", kRussian, kEnglish), "Fire\r\nBurns");
    EXPECT_EQ(translateEntry("Fire\r\nBurns", kEnglish, kRussian), "Огонь\r\nЖжёт");
}

TEST(TranslateEntry, FirstEqualEntryWins) {
    EXPECT_EQ(translateEntry("Вода", kRussian, kEnglish), "Water");
}

// Entries match as a whole and by exact bytes. The four hints fail in turn by letter case, by
// being only the first line, by a trailing space and by being in the other language already.
TEST(TranslateEntry, HintEqualToNoEntryStaysUnchanged) {
    for (std::string_view hint : {"огонь\r\nжжёт", "Огонь", "Вода ", "Fire\r\nBurns"})
        EXPECT_EQ(translateEntry(hint, kRussian, kEnglish), hint) << hint;
}

// An empty hint matches the empty entry 0 and so maps to an empty text; in a list without such an
// entry it is simply returned unchanged.
TEST(TranslateEntry, EmptyHintStaysEmpty) {
    EXPECT_EQ(findEntry(kRussian, ""), 0u);
    EXPECT_EQ(translateEntry("", kRussian, kEnglish), "");
    const std::vector<std::string_view> noEmptyEntry{"Вода"};
    EXPECT_EQ(translateEntry("", noEmptyEntry, noEmptyEntry), "");
}

// Given a whole table, the function takes only the index of the language to end in: 1 turns the
// Russian text into English, 0 turns it back.
TEST(TranslateEntry, HintsOfTheGameTablesSwitchBothWays) {
    const std::string jailed(text(HeroStateHints, 0, 0));
    const std::string english = translateEntry(jailed, HeroStateHints, 1);
    EXPECT_EQ(english, text(HeroStateHints, 1, 0));
    EXPECT_EQ(translateEntry(english, HeroStateHints, 0), jailed);
    const std::string artifact(text(ArtifactHints, 0, 86));
    EXPECT_EQ(translateEntry(artifact, ArtifactHints, 1), text(ArtifactHints, 1, 86));
}

TEST(TranslateEntry, EmptySlotOfTheGameTablesKeepsItsEmptyHint) {
    EXPECT_EQ(translateEntry("", ArtifactHints, 1), "");
    EXPECT_EQ(translateEntry("", SkillHints, 0), "");
}

// "Вода" is found at index 2, but the second list has one entry, so the lookup must throw and not
// read past the end.
TEST(TranslateEntry, ShorterCurrentListIsARangeError) {
    const std::vector<std::string_view> shorter{""};
    EXPECT_THROW(translateEntry("Вода", kRussian, shorter), RangeError);
}

TEST(TranslateArtifactHint, AScrollKeepsItsSpellBehindTheNewLanguagesScrollText) {
    // A scroll's hint is the text of artifact 86 with the spell's hint joined on directly, so no
    // single table entry equals it and the two parts have to be translated one by one.
    const auto scrollHint = [](int lang, std::size_t spell) {
        return std::string(text(ArtifactHints, lang, 86)) + std::string(text(SpellHints, lang, spell));
    };
    EXPECT_EQ(translateArtifactHint(scrollHint(0, 9), 1), scrollHint(1, 9));
    EXPECT_EQ(translateArtifactHint(scrollHint(1, 64), 0), scrollHint(0, 64));
    // A scroll that names no spell keeps naming none.
    EXPECT_EQ(translateArtifactHint(text(ArtifactHints, 0, 86), 1), text(ArtifactHints, 1, 86));
    // Artifact 1 is no scroll and takes the plain route of a whole-entry match.
    EXPECT_EQ(translateArtifactHint(text(ArtifactHints, 0, 1), 1), text(ArtifactHints, 1, 1));
    EXPECT_EQ(translateArtifactHint("", 1), "");
}

TEST(ExchangeForEnding, TheOtherLanguagesWordsMoveToTheEnd) {
    EXPECT_EQ(exchangeForEnding("+1000 MP on sea", " on sea", " по морю"), "+1000 MP по морю");
    // The first "on sea" is cut out where it stands and "!" is added at the very end, so the
    // second "on sea" stays. When the words are not found, nothing is added either, as the next
    // case shows.
    EXPECT_EQ(exchangeForEnding("on sea +500 on sea", "on sea", "!"), " +500 on sea!");
    EXPECT_EQ(exchangeForEnding("+500 MP", " on sea", " по морю"), "+500 MP");
    EXPECT_EQ(exchangeForEnding("", "", "x"), "");
}

struct ReplaceCase {
    std::string_view text, from, to, expected;

    // GoogleTest finds this function through the type of its argument and uses it to show a case
    // in its output, in place of a dump of bytes.
    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << '"' << c.text << "\" / \"" << c.from << '"'; }
};

class ReplaceFirstOccurrence : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceFirstOccurrence, ReplacesOnlyTheFirstPlaceLetterCaseAside) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(replaceFirstOccurrence(c.text, c.from, c.to), c.expected);
}

// Matching ignores letter case for Cyrillic as well as Latin, and the rest of the text keeps its
// own case. In "1 Недели 2 недели" the capitalised word comes first and is the one replaced. An
// empty search text changes nothing, though it could be said to occur at position 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFirstOccurrence,
    ::testing::Values(
        ReplaceCase{"Next level: 1000", "Next level: ", "Следующий уровень: ", "Следующий уровень: 1000"},
        ReplaceCase{"Следующий уровень: 1000", "Следующий уровень: ", "Next level: ", "Next level: 1000"},
        ReplaceCase{"A Week 2 Week 3", " Week ", " Недели ", "A Недели 2 Week 3"},
        ReplaceCase{"NEXT LEVEL: 5", "Next level: ", "Следующий уровень: ", "Следующий уровень: 5"},
        ReplaceCase{"СЛЕДУЮЩИЙ УРОВЕНЬ: 5", "Следующий уровень: ", "Next level: ", "Next level: 5"},
        ReplaceCase{"1 Недели 2 недели", " недели", " Week", "1 Week 2 недели"},
        ReplaceCase{"Герой плывёт", "Next level: ", "Следующий уровень: ", "Герой плывёт"},
        ReplaceCase{"Текст", "", "X", "Текст"},
        ReplaceCase{"", "Day", "День", ""}));

TEST(TranslateLossHint, ExchangesOnlyTheWordsOfItsConditionOncePerWord) {
    struct Case {
        std::string_view hint;
        std::uint8_t lossCondition;
        int langIndex;
        std::string_view expected;
    };
    // Conditions 1 to 3 exchange only their own words, once each: a castle named 'Lose the Castle
    // ' keeps its name, a hero named Day is not taken for a date, and hero words under condition 1
    // stay as they are. Conditions 0 and 200 ignore the hint and return the full sentence, even
    // for an empty one.
    const Case cases[] = {
        {"LOSE THE CASTLE 'Lose the Castle '", 1, 0, "Потерять Город 'Lose the Castle '"},
        {"Lose the Hero 'Ann'", 1, 0, "Lose the Hero 'Ann'"},
        {"Lose the Hero 'Day'", 2, 0, "Потерять Героя 'Day'"},
        {"Fail to win by the end of Month 12 Week 4 Day 7", 3, 0, "Не успеть до конца Месяца 12 Недели 4 Дня 7"},
        {"не успеть до конца месяца 1 недели 1 дня 1", 3, 1, "Fail to win by the end of Month 1 Week 1 Day 1"},
        {"", 2, 1, ""},
        {"", 0, 1, "Lose all your Heroes and Castles"},
        {"Lose the Hero 'Ann'", 200, 0, "Потерять всех своих Героев, все Города и Замки"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(translateLossHint(c.hint, c.lossCondition, c.langIndex), c.expected) << c.hint << " " << int{c.lossCondition};
}

TEST(CaptionTable, FamiliesCarryTheNumberOfTheirNameInTheirCaptions) {
    struct Family {
        std::size_t firstRow, count;
        std::string namePrefix, nameSuffix, russianPrefix, russianSuffix, englishPrefix, englishSuffix;
    };
    // The first field is the row of number 1. MagicLvl1 to MagicLvl5 fill rows 100 to 104, and
    // MagicLvl0 stands behind them in row 105, outside the family because its caption has no
    // number.
    const Family families[] = {
        {43, 14, "RemoveSlot", "", "Слот ", "", "Slot ", ""},
        {90, 5, "MagicGuildLevel", "Label", "Уровень ", ":", "Level ", ":"},
        {100, 5, "MagicLvl", "", "Уровень ", "", "Level ", ""},
        {108, 14, "ArtSlot", "", "Слот ", ":", "Slot ", ":"},
        {122, 5, "Army", "", "Слот ", ":", "Slot ", ":"},
        {133, 8, "SkillLabel", "", "Навык ", ":", "Skill ", ":"},
    };
    for (const Family& f : families) {
        for (std::size_t n = 1; n <= f.count; ++n) {
            const CaptionRow& row = CaptionTable[f.firstRow + n - 1];
            const std::string number = std::to_string(n);
            EXPECT_EQ(row.componentName, f.namePrefix + number + f.nameSuffix);
            EXPECT_EQ(row.caption(0), f.russianPrefix + number + f.russianSuffix);
            EXPECT_EQ(row.caption(1), f.englishPrefix + number + f.englishSuffix);
        }
    }
}

// Spot checks from row 0 to row 156: a row added or dropped in between moves those behind it and
// shows up here.
TEST(CaptionTable, RowsStandInTheirPlaces) {
    EXPECT_EQ(CaptionTable[0].componentName, "GameFilePath");
    EXPECT_EQ(CaptionTable[59].componentName, "HeroPrimarySkillsTab");
    EXPECT_EQ(CaptionTable[59].caption(1), "Summary");
    EXPECT_EQ(CaptionTable[61].caption(1), "Skills");
    EXPECT_EQ(CaptionTable[105].componentName, "MagicLvl0");
    EXPECT_EQ(CaptionTable[147].componentName, "StatPageHeroLevelLabel");
    EXPECT_EQ(CaptionTable[156].componentName, "BarriersTeamsVisitLabel");
    EXPECT_EQ(CaptionTable[156].caption(0), "Посещение палаток Игроками");
}

TEST(MsgAttackDefenceExceed, EmptyLineFollowsTheFirstAndTheFourthLine) {
    EXPECT_TRUE(text(MsgAttackDefenceExceed, 1).starts_with("Attack/Defence points exceedance\r\n\nAn Attack"));
    for (int lang : {0, 1}) {
        const std::string message(text(MsgAttackDefenceExceed, lang));
        std::vector<std::string> separators;
        // Walks from one '\r' to the next and cuts out the break that starts there. The third
        // character decides the length: in "\r\n\nAn" it is '\n', giving three characters,
        // otherwise two. An empty line written as "\r\n\r\n" would count as two plain breaks and
        // fail.
        for (std::size_t at = message.find('\r'); at != std::string::npos; at = message.find('\r', at + 1))
            separators.push_back(message.substr(at, message[at + 2] == '\n' ? 3 : 2));
        EXPECT_EQ(separators, (std::vector<std::string>{"\r\n\n", "\r\n", "\r\n", "\r\n\n"})) << lang;
    }
}

}  // namespace
}  // namespace z2
