// The characters a new hero or castle name may hold, and how it is stored.
#include <gtest/gtest.h>

#include "savegame/errors.h"
#include "savegame/editing/new_name.h"
#include "savegame/editing/working_copies.h"

#include <set>

namespace z2 {
namespace {

TEST(NameCharacters, ExactlyBlankHyphenDigitsLatinAndCyrillicLettersPass) {
    std::set<int> allowed{' ', '-'};
    for (int c = '0'; c <= '9'; ++c) allowed.insert(c);
    for (int c = 'A'; c <= 'Z'; ++c) allowed.insert(c);
    for (int c = 'a'; c <= 'z'; ++c) allowed.insert(c);
    for (int c = 192; c <= 255; ++c) allowed.insert(c);  // А..Я, а..я
    // 2 + 10 + 26 + 26 + 64 = 128. The check guards the test's own table before it is compared
    // with the function.
    ASSERT_EQ(allowed.size(), 128u);
    // All 256 codes are tried, so a character wrongly let in shows as well as one wrongly refused.
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(IsNameCharacter(static_cast<std::uint8_t>(code)), allowed.count(code) == 1) << code;
}

TEST(NameCharacters, AreKeptInOrderUpToTheLength) {
    // "Ёж!ик_ 2.\xB8" in Windows-1251: Ё, ж, !, и, к, _, blank, 2, full stop, ё
    EXPECT_EQ(KeepNameCharacters("\xA8\xE6!\xE8\xEA_ 2.\xB8", 13), "\xE6\xE8\xEA 2");
    // The length applies to the characters kept, not to those read: the exclamation mark is
    // dropped and 12 letters still remain. Cutting first would leave 11.
    EXPECT_EQ(KeepNameCharacters("A!bcdefghijklmnop", 12), "Abcdefghijkl");
    EXPECT_EQ(KeepNameCharacters("", 12), "");
}

// Both before and after hold the field's raw bytes, including those behind the NUL, so a case also
// states what must remain of the old name.
struct StoreCase {
    const char* what;
    TextField field;
    std::string before;  // the field's bytes before
    std::string name;
    std::string after;
};

class StoreName : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreName, WritesTheNameAndOneNulAndKeepsTheRest) {
    const StoreCase& c = GetParam();
    ByteBuffer record(0x80);
    // The filler makes a write past the field visible: the byte behind it must still be 0x5A.
    record.fill(0x5A);
    for (std::size_t i = 0; i < c.before.size(); ++i) record.put(c.field.offset + i, static_cast<std::uint8_t>(c.before[i]));
    StoreNewName(record, c.field, c.name);
    const auto bytes = record.range(c.field.offset, c.field.length);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.after);
    EXPECT_EQ(record.at(c.field.offset + c.field.length), 0x5A) << "the byte after the field";
}

using std::string_literals::operator""s;
// The s suffix keeps the bytes behind an embedded NUL, which a plain literal would lose on
// conversion. "Ivan" replaces "Lord", its NUL takes the place of the blank, and "Kilburn" stays. A
// 13-character name fills the hero field and gets no NUL, and an empty name changes just the first
// byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreName,
    ::testing::Values(
        StoreCase{"HeroNameOfThirteen", hero::HeroNameText, "Lord Kilburn\0"s, "Abcdefghijklm", "Abcdefghijklm"},
        StoreCase{"ShorterKeepsTheBytesAfterItsNul", hero::HeroNameText, "Lord Kilburn\0"s, "Ivan",
                  "Ivan\0Kilburn\0"s},
        StoreCase{"CastleNameOfTwelve", castle::CastleNameText, "Kiev\0\0\0\0\0\0\0\0\0"s, "Abcdefghijkl",
                  "Abcdefghijkl\0"s},
        StoreCase{"EmptyName", castle::CastleNameText, "Kiev\0xxxxxxxx"s, "", "\0iev\0xxxxxxxx"s}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StoreName, RefusesANameLongerThanItsFieldAndWritesNothing) {
    HeroCopy hero;
    hero.setText(hero::HeroNameText, "Thundax");
    // 14 characters are one too many for the 13-byte field. The length must be checked before the
    // first byte is written, or the old name would be left half replaced.
    EXPECT_THROW(StoreNewName(hero, hero::HeroNameText, "Abcdefghijklmn"), RangeError);
    EXPECT_EQ(hero.text(hero::HeroNameText), "Thundax");
}

}  // namespace
}  // namespace z2
