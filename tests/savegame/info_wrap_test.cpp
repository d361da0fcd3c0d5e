/*
 * Pins how a hint is broken into lines and how digits are grouped. WrapHint is checked twice: a
 * table compares exact results for single rules, and a second test measures the lines of a longer
 * Russian text. Columns are characters, not UTF-8 bytes, and the blank, tab or hyphen at which a
 * line breaks stays at its end, so a line may reach 46 columns with that character.
 */
#include <gtest/gtest.h>

#include <string>

#include "savegame/info/hint_wrap.h"
#include "savegame/info/number_format.h"
#include "savegame/info/utf8.h"

namespace z2 {
namespace {

// A run of one letter offers no place to break, so each case fixes exactly where a break is
// possible.
std::string Letters(char c, std::size_t n) { return std::string(n, c); }

// `what` is printed on failure and names the rule that a row stands for.
struct WrapCase {
    const char* what;
    std::string text;
    std::string wrapped;
};

TEST(HintWrap, BreaksAfterTheLastBreakCharacterOnceALinePasses45Columns) {
    const std::string a40 = Letters('a', 40), a44 = Letters('a', 44), a45 = Letters('a', 45);
    // The limit shows in the first rows: 40 letters, a blank and 4 letters are 45 columns and
    // stay, while a fifth letter makes 46 and sends the line back to its last blank. Blanks
    // between quotes are no break, so 30 letters, a blank and a quoted 21 columns break before the
    // quote. After a break, further blanks, tabs, hyphens and line ends are dropped, and no empty
    // line is added when nothing else follows.
    const WrapCase cases[] = {
        {"empty", "", ""},
        {"short", "Capture the Castle 'Ironhold'", "Capture the Castle 'Ironhold'"},
        {"45 columns fit", a40 + " bbbb", a40 + " bbbb"},
        {"46th column wraps at the blank", a40 + " bbbbb", a40 + " \r\nbbbbb"},
        {"a blank in column 46 ends the line", a45 + " bbb", a45 + " \r\nbbb"},
        {"hyphen", Letters('a', 30) + "-" + Letters('b', 20), Letters('a', 30) + "-\r\n" + Letters('b', 20)},
        {"tab", Letters('a', 30) + "\t" + Letters('b', 20), Letters('a', 30) + "\t\r\n" + Letters('b', 20)},
        {"breaks and line breaks behind the wrap are dropped", a44 + " -  \t\r\n bbb", a44 + " -\r\nbbb"},
        {"nothing after the last line", a45 + " ", a45 + " "},
        {"nothing after the last line when only breaks follow", a45 + " - \r\n", a45 + " "},
        {"a quoted stretch moves whole", Letters('x', 30) + " 'in quotes long name'",
         Letters('x', 30) + " \r\n'in quotes long name'"},
        {"double quotes too", Letters('x', 30) + " \"in quotes long name\"", Letters('x', 30) + " \r\n\"in quotes long name\""},
        {"a quoted stretch longer than 45 stays whole", "'" + Letters('q', 20) + " " + Letters('q', 30) + "' tail",
         "'" + Letters('q', 20) + " " + Letters('q', 30) + "' \r\ntail"},
        {"a long word stays whole", Letters('a', 50) + " b", Letters('a', 50) + " \r\nb"},
        {"a line break in the text ends the line", Letters('a', 30) + "\r\n" + Letters('b', 40) + " c",
         Letters('a', 30) + "\r\n" + Letters('b', 40) + " c"},
        {"a break at the start of a line cannot end it", " " + Letters('a', 50), " " + Letters('a', 50)},
        {"several lines",
         "Defeat all enemy Heroes and capture all enemy Town and Castles, or you may win by defeating all enemy "
         "Heroes and capturing all enemy Towns and Castles",
         "Defeat all enemy Heroes and capture all enemy \r\nTown and Castles, or you may win by defeating \r\n"
         "all enemy Heroes and capturing all enemy \r\nTowns and Castles"},
        // Russian: 44 characters are 81 bytes, the columns count characters.
        {"Russian", "Победить всех Героев противника и захватить все Замки противника",
         "Победить всех Героев противника и захватить \r\nвсе Замки противника"},
        {"Russian with quotes", "Захватить Замок 'Белая крепость на холме у реки'",
         "Захватить Замок \r\n'Белая крепость на холме у реки'"},
        {"Russian hyphen", "Не успеть до конца Месяца и потерять всё-всё-всё-всё",
         "Не успеть до конца Месяца и потерять всё-всё-\r\nвсё-всё"},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapHint(c.text), c.wrapped) << c.what;
}

TEST(HintWrap, NoLineOfRussianTextHasMoreThan45ColumnsBeforeItsBreak) {
    const std::string text =
        "Захватить Замок 'Крепость', или можете выиграть, победив всех Героев противника и захватив все вражеские "
        "Города и Замки";
    const std::string wrapped = WrapHint(text);
    std::size_t lines = 0;
    // The last line has no line end, so `end` becomes the text's size and `start` goes two past
    // it, which ends the loop after that line is counted.
    for (std::size_t start = 0; start <= wrapped.size(); ++lines) {
        const std::size_t end = std::min(wrapped.find("\r\n", start), wrapped.size());
        std::string line = wrapped.substr(start, end - start);
        EXPECT_LE(CharacterCount(line), 46u) << line;
        // The blank kept at the break is allowed as column 46; without it a line must fit 45.
        // back() needs a line with at least one character, so an empty line may not occur here.
        if (line.back() == ' ') line.pop_back();
        EXPECT_LE(CharacterCount(line), 45u) << line;
        start = end + 2;
    }
    // Fixes the number of lines too, so that breaking far too early would also fail.
    EXPECT_EQ(lines, 3u);
}

TEST(NumberFormat, GroupsThreeDigitsWithTheGivenSeparator) {
    EXPECT_EQ(FormatNumber(150000, ","), "150,000");
    EXPECT_EQ(FormatNumber(150000, "\u00A0"), "150\u00A0000");
    // 65535 thousand is the largest amount a 16-bit gold condition can ask for.
    EXPECT_EQ(FormatNumber(65535000, " "), "65 535 000");
    // Needs more than 32 bits.
    EXPECT_EQ(FormatNumber(1234567890123, "."), "1.234.567.890.123");
    // The sign is no digit: it gets no separator behind it and does not shift the groups.
    EXPECT_EQ(FormatNumber(-1234, ","), "-1,234");
    EXPECT_EQ(FormatNumber(999, ","), "999");
    EXPECT_EQ(FormatNumber(0, ","), "0");
    EXPECT_EQ(FormatNumber(1000, ""), "1000");
}

}  // namespace
}  // namespace z2
