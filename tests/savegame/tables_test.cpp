/*
 * Pins the contents and the lookup rules of the constant tables: texts in two languages, names,
 * building masks, monster values and the spells of each guild level. Table sizes are checked at
 * compile time, the rest at run time through text, entry, MonsterHints and ObjectName. Language 0
 * is Russian and 1 is English. Names of artifacts, spells and skills are English in both, because
 * ObjectName cuts them from the start of the hint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/buildings.h"
#include "savegame/tables/guild_spells.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/monster_hints.h"
#include "savegame/tables/names.h"
#include "savegame/tables/object_name.h"
#include "savegame/tables/skill_hints.h"
#include "savegame/tables/spell_hints.h"

namespace z2 {
namespace {

// Each table covers its identifier space.
static_assert(ArtifactHints.count == 104 && SpellHints.count == 65 && SkillHints.count == 15);
static_assert(WinConditionTexts.count == 7 && LossConditionTexts.count == 4);
static_assert(MonsterHintCount == 67);
// Dwellings are looked up by race, so both tables need the same length.
static_assert(RaceNames.size() == 6 && DwellingMonsters.size() == RaceNames.size());
static_assert(PersonalityNames.size() == 4 && GameEditionNames.size() == 2 && DifficultyNames.size() == 5);
// Map size names are indexed by size / 16: size 144 gives index 9, which takes ten entries.
static_assert(MapSizeNames.size() == 144 / 16 + 1 && ArtSlotComponentNames.size() == 14);
// The index of a mask is not its bit number: entry 13 is bit 15 and entry 25 is bit 30. Code that
// shifted 1 by the index would pick the wrong building.
static_assert(BuildingMasks.size() == 26 && BuildingMasks[13] == 0x8000 && BuildingMasks[25] == 1u << 30);

TEST(TextTables, EntryIOfLanguageLSitsAfterAllEntriesOfTheLanguagesBefore) {
    // Language comes before index. These two lines use 0, 1 and 1, 0, so swapped arguments would
    // return the wrong text.
    EXPECT_EQ(text(HeroStateHints, 0, 1), "Герой плывет на лодке");
    EXPECT_EQ(text(HeroStateHints, 1, 0), "The Hero is jailed");
    EXPECT_EQ(text(TxtYouAnd, 1, 1), " and ");
    EXPECT_EQ(text(MsgSaveChanges, 1), "Save changes?");
    // entries(1) has to begin at the first English text, not at the start of the whole table.
    EXPECT_EQ(SpellHints.entries(1).front(), text(SpellHints, 1, 0));
}

TEST(TextTables, ALanguageOrIndexOutsideTheTableIsARangeError) {
    // Index 6 is the last of the seven entries, and 7 in the next line is the first one outside.
    EXPECT_NO_THROW(text(WinConditionTexts, 1, 6));
    EXPECT_THROW(text(WinConditionTexts, 0, 7), RangeError);
    EXPECT_THROW(text(WinConditionTexts, 2, 0), RangeError);
    // A negative language has to be caught as such, before it can turn into an offset in front of
    // the table.
    EXPECT_THROW(text(WinConditionTexts, -1, 0), RangeError);
    EXPECT_THROW(text(TxtClose, 2), RangeError);
    EXPECT_THROW(SkillHints.entries(2), RangeError);
    EXPECT_THROW(entry(RaceNames, 6), RangeError);
    EXPECT_THROW(MonsterHints(67), RangeError);
}

TEST(TextTables, EntriesWithoutTextReadAsEmpty) {
    // Monster 66 is within the table and has an empty text; only 67 throws.
    EXPECT_EQ(MonsterHints(66), "");
    for (int lang : {0, 1}) {
        for (std::size_t id : {82, 83, 84, 85, 103}) EXPECT_EQ(text(ArtifactHints, lang, id), "") << id;
        EXPECT_EQ(text(SkillHints, lang, 0), "");
    }
    // Integer division leaves gaps in this table: size 72 lands on 4 and 144 on 9, while no name
    // belongs to the indices listed here.
    for (std::size_t i : {0, 1, 3, 5, 7, 8}) EXPECT_EQ(entry(MapSizeNames, i), "") << i;
    EXPECT_EQ(entry(MapSizeNames, 144 / 16), "Huge (XL)");
}

TEST(TextTables, TextsThatANameOrNumberFollowsEndWithABlank) {
    // This text is put behind something else, so its blank stands at the front.
    EXPECT_EQ(text(TxtDefeatEnemyAlliance, 0).front(), ' ');
    for (int lang : {0, 1}) {
        for (std::size_t i : {1, 2, 3, 5}) EXPECT_EQ(text(WinConditionTexts, lang, i).back(), ' ') << i;
        for (std::size_t i : {1, 2, 3}) EXPECT_EQ(text(LossConditionTexts, lang, i).back(), ' ') << i;
        // The spell's hint is joined straight onto this text, so without the blank the words would
        // run together.
        EXPECT_EQ(text(ArtifactHints, lang, 86).back(), ' ');
    }
}

TEST(ObjectName, IsTheTextBeforeTheFirstCarriageReturn) {
    EXPECT_EQ(ObjectName("Battle Garb\r\nAttack\r\nmore"), "Battle Garb");
    // Without a carriage return the result is empty, not the whole text.
    EXPECT_EQ(ObjectName("no line break"), "");
    EXPECT_EQ(ObjectName(""), "");
    EXPECT_EQ(ObjectName(text(ArtifactHints, 0, 86)), "Spell Scroll");
    EXPECT_EQ(ObjectName(text(SpellHints, 0, 58)), "Town Portal");
}

TEST(MonsterHints, ShowNameAndBattleValues) {
    EXPECT_EQ(MonsterHints(0), "Peasant\r\n\r\nAttack: 1\r\nDefense: 1\r\nHit Points: 1\r\nDamage: 1");
    // Damage shows as a range when its two bounds differ, and as a single number for the Peasant
    // above.
    EXPECT_EQ(MonsterHints(65), "Water Elemental\r\n\r\nAttack: 6\r\nDefense: 8\r\nHit Points: 45\r\nDamage: 3-7");
}

// Accepts printable ASCII only, so a Cyrillic letter or a stray control character in a name fails,
// and so does an empty name.
bool isEnglishName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// Every entry with text is the same English name in both languages, then a
// line break; the entries without text are exactly `empty`.
template <std::size_t N>
void expectNamedInBothLanguages(const TwoLanguageTable<N>& table, const std::set<std::size_t>& empty) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view ru = text(table, 0, i);
        const std::string_view en = text(table, 1, i);
        if (empty.contains(i)) {
            EXPECT_TRUE(ru.empty() && en.empty()) << i;
            // Entries without text have no name, and the checks below would fail on them.
            continue;
        }
        // The prefix is cut from the English text and demanded of the Russian one too, which is
        // how a name that differs between the languages shows up.
        const std::string prefix = std::string(ObjectName(en)) + "\r\n";
        EXPECT_TRUE(isEnglishName(ObjectName(en))) << i << ": " << en;
        EXPECT_TRUE(en.starts_with(prefix) && ru.starts_with(prefix)) << i << ": " << ru;
    }
}

TEST(HintTables, EveryEntryWithTextStartsWithTheEnglishNameInBothLanguages) {
    expectNamedInBothLanguages(ArtifactHints, {82, 83, 84, 85, 103});
    expectNamedInBothLanguages(SpellHints, {});
    expectNamedInBothLanguages(SkillHints, {0});
    // The loop is bound by MonsterValues and not by MonsterHintCount, since the empty hint 66 has
    // no name to start with.
    for (std::size_t id = 0; id < MonsterValues.size(); ++id) {
        EXPECT_TRUE(isEnglishName(MonsterValues[id].name)) << id;
        EXPECT_TRUE(MonsterHints(id).starts_with(std::string(MonsterValues[id].name) + "\r\n")) << id;
    }
    EXPECT_EQ(ObjectName(text(ArtifactHints, 1, 0)), "Ultimate Book Of Knowledge");
    EXPECT_EQ(ObjectName(text(ArtifactHints, 0, 102)), "Spade Of Necromancy");
    EXPECT_EQ(ObjectName(text(SpellHints, 1, 64)), "Set Water Guard");
    EXPECT_EQ(ObjectName(text(SkillHints, 0, 14)), "Estates");
}

TEST(GuildSpells, EverySpellIsTaughtOnExactlyOneLevelInSpellIdOrder) {
    // The counts add up to 12 + 11 + 16 + 16 + 10 = 65, the number of spells.
    const std::size_t counts[] = {12, 11, 16, 16, 10};
    // A multiset keeps duplicates, so a spell taught on two levels counts twice; a set would hide
    // it.
    std::multiset<int> taught;
    for (std::size_t level = 0; level < GuildLevelSpells.size(); ++level) {
        const std::span<const std::uint8_t> spells = GuildLevelSpells[level];
        EXPECT_EQ(spells.size(), counts[level]) << "level " << level + 1;
        EXPECT_TRUE(std::is_sorted(spells.begin(), spells.end())) << "level " << level + 1;
        taught.insert(spells.begin(), spells.end());
    }
    ASSERT_EQ(taught.size(), SpellHints.count);
    // With 65 entries in total and every id from 0 to 64 found once, no foreign id can be left
    // over.
    for (int id = 0; id < static_cast<int>(SpellHints.count); ++id) EXPECT_EQ(taught.count(id), 1u) << id;
}

TEST(GuildSpells, APositionOfALevelNamesItsSpell) {
    struct Case {
        // Levels count from 1 and positions from 0, hence the subtraction in the lookup below. The
        // cases include the first and last position of every level, where a shifted table would
        // show.
        int level;
        std::size_t position;
        std::string_view name;
    };
    const Case cases[] = {
        {1, 0, "Cure"},           {1, 3, "Bless"},          {1, 11, "View Resources"},
        {2, 0, "Lightning Bolt"}, {2, 10, "Haunt"},         {3, 0, "Fireball"},
        {3, 15, "Identify Hero"}, {4, 0, "Fireblast"},      {4, 15, "Set Water Guard"},
        {5, 0, "Resurrect True"}, {5, 4, "Summon Earth Element"}, {5, 9, "Town Portal"},
    };
    for (const Case& c : cases) {
        const std::uint8_t spell = GuildLevelSpells[static_cast<std::size_t>(c.level - 1)][c.position];
        EXPECT_EQ(ObjectName(text(SpellHints, 1, spell)), c.name) << c.level << "/" << c.position;
    }
}

}  // namespace
}  // namespace z2
