/*
 * Pins how the hero and castle lists are filled from a save and how a position in a list leads
 * back to a record. SelectorItems carries names and record numbers side by side, because a list
 * that skips records can no longer use its position as the record number. The tests around them
 * cover the two simpler reads: a text field that may end without a NUL, and the current date.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "savegame/info/field_text.h"
#include "savegame/info/selectors.h"
#include "savegame/layout.h"
#include "savegame/records.h"
#include "tests/fixtures/save_builder.h"
#include "tests/savegame/info_code_page.h"

namespace z2 {
namespace {

using Names = std::vector<std::string>;
using Records = std::vector<std::uint8_t>;

TEST(ConvertPChar2String, StopsAtTheFirstNulOrTheFieldsEnd) {
    ByteBuffer bytes(8);
    for (std::size_t i = 0; i < 8; ++i) bytes.put(i, static_cast<std::uint8_t>('a' + i));
    // The field starts at offset 1 and is 4 bytes long, so without a NUL it gives four letters and
    // stops before 'f'.
    EXPECT_EQ(ConvertPChar2String(bytes, TextField{1, 4}), "bcde");
    bytes.put(3, 0);
    EXPECT_EQ(ConvertPChar2String(bytes, TextField{1, 4}), "bc");
    EXPECT_EQ(ConvertPChar2String(bytes, TextField{3, 4}), "");
    // Bytes 5 to 8 would be needed, but the buffer ends at 7; the read throws and does not return
    // a shorter text.
    EXPECT_THROW(ConvertPChar2String(bytes, TextField{5, 4}), RangeError);
}

TEST(HeroSelector, ListsEveryHeroOrOnlyThoseInPlay) {
    fixtures::SaveBuilder save;
    save.hero(3).set(hero::OwnerKingdom, 0).text(hero::HeroNameText, testing::Encode1251("Ратибор"));
    save.hero(40).set(hero::OwnerKingdom, 5).text(hero::HeroNameText, "Thirteen_char");
    // Has a name but no owner set, so it must appear in the full list and be missing from the list
    // of heroes in play.
    save.hero(41).text(hero::HeroNameText, "Outside");

    const SelectorItems all = FillHeroBoxWithHeronames(save.image(), false, testing::Decode1251);
    // Asserted, not just expected, because names[41] below is read without a bounds check.
    ASSERT_EQ(all.names.size(), Heroes.count);
    EXPECT_EQ(all.names[41], "Outside");
    EXPECT_EQ(all.record(53), 53);

    const SelectorItems visible = FillHeroBoxWithHeronames(save.image(), true, testing::Decode1251);
    EXPECT_EQ(visible.names, (Names{"Ратибор", "Thirteen_char"}));
    EXPECT_EQ(visible.records, (Records{3, 40}));
    // Item 1 of the shortened list is hero 40; using the position itself would pick hero 1.
    EXPECT_EQ(visible.record(1), 40);
    EXPECT_THROW(visible.record(2), RangeError);
}

// No hero in play is a valid result with two empty lists, not an error.
TEST(HeroSelector, IsEmptyWhenOnlyHeroesInPlayCountAndNoneIs) {
    fixtures::SaveBuilder save;
    const SelectorItems visible = FillHeroBoxWithHeronames(save.image(), true, testing::Decode1251);
    EXPECT_TRUE(visible.names.empty());
    EXPECT_TRUE(visible.records.empty());
}

TEST(CastleSelector, MapsEveryItemToItsRecordAcrossUnusedRecords) {
    fixtures::SaveBuilder save;
    save.castle(0).set(castle::CastlePresent, 1).text(castle::CastleNameText, "First");
    save.castle(3).set(castle::CastlePresent, 1).text(castle::CastleNameText, "Twelve_chars_");
    // Any nonzero CastlePresent counts, so 0x80 serves as well as 1. Record 5 below has a name but
    // no mark and is left out.
    save.castle(71).set(castle::CastlePresent, 0x80).text(castle::CastleNameText, testing::Encode1251("Последний"));
    save.castle(5).text(castle::CastleNameText, "Unused");

    const SelectorItems castles = FindAllCastles(save.image(), testing::Decode1251);
    EXPECT_EQ(castles.names, (Names{"First", "Twelve_chars", "Последний"}));
    EXPECT_EQ(castles.records, (Records{0, 3, 71}));
    EXPECT_EQ(castles.record(1), 3);
    EXPECT_EQ(castles.record(2), 71);
    EXPECT_THROW(castles.record(3), RangeError);
}

TEST(ReadDate, GivesDayWeekAndMonth) {
    fixtures::SaveBuilder save;
    // The month is above 255, so reading just its low byte would give 5 and fail.
    save.date(3, 2, 0x0105);
    const GameDate date = ReadDate(save.image());
    EXPECT_EQ(date.day, 3);
    EXPECT_EQ(date.week, 2);
    EXPECT_EQ(date.month, 0x0105);
}

}  // namespace
}  // namespace z2
