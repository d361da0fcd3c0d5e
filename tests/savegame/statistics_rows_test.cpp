/*
 * Checks the rows of the statistics pages, built from one prepared save whose records (StatHero,
 * Kiev, Hollin and others) are chosen to hit particular cases. Selection decides which records a
 * kingdom's page lists, StatisticsHeroRow and StatisticsCastleRow turn one record into pictures,
 * labels and hints, and StatCopyName names the controls copied for a row. Values outside their
 * tables must end in a RangeError and not in a row with a wrong picture. The name tests at the end
 * go both ways: from a record to a control name and from a portrait's name back to its hero.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "savegame/errors.h"
#include "savegame/records.h"
#include "savegame/statistics/block_names.h"
#include "savegame/statistics/castle_row.h"
#include "savegame/statistics/hero_row.h"
#include "savegame/statistics/selection.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/monster_hints.h"
#include "savegame/tables/skill_hints.h"
#include "savegame/tables/spell_hints.h"
#include "tests/fixtures/statistics_save.h"

namespace z2 {
namespace {

using namespace fixtures;

// These are the language indices that the text tables take.
constexpr int Russian = 0, English = 1;

std::string asIs(std::string_view raw) { return std::string(raw); }

// Builds the save anew on each call, so no test sees the changes of another.
SaveImage statisticsImage() { return statisticsSave().image(); }

// Fixes the arguments that the tests share: a comma to group digits, as in "1,500", and names
// passed through unconverted. A test states the language or the scroll setting only where it
// matters.
StatHeroRow heroRow(const SaveImage& image, std::size_t h, int lang = English, bool keepsScrollSpells = true) {
    return StatisticsHeroRow(image, h, lang, keepsScrollSpells, ",", asIs);
}

TEST(StatisticsSelection, CountsAndRecordsPerKingdomAndForAll) {
    const SaveImage image = statisticsImage();
    EXPECT_EQ(CountTeamHeroes(image, 0), 1);
    EXPECT_EQ(CountTeamHeroes(image, 2), 3);
    EXPECT_EQ(CountTeamHeroes(image, 3), 0);
    // AllRecords counts no heroes here but four castles below: the two counters treat that
    // selection differently.
    EXPECT_EQ(CountTeamHeroes(image, AllRecords), 0);
    EXPECT_EQ(CountTeamCastles(image, 2), 1);
    EXPECT_EQ(CountTeamCastles(image, 3), 0);
    EXPECT_EQ(CountTeamCastles(image, AllRecords), 4);

    std::vector<std::size_t> kingdom2;
    for (std::size_t h = 0; h < Heroes.count; ++h)
        if (HeroInSelection(image, h, 2)) kingdom2.push_back(h);
    // The same three heroes that CountTeamHeroes found for kingdom 2, in record order; count and
    // filter have to agree.
    EXPECT_EQ(kingdom2, (std::vector<std::size_t>{JailedSailor, Jailed, NegativeExperience}));
    std::vector<std::size_t> allCastles;
    for (std::size_t c = 0; c < Castles.count; ++c)
        if (CastleInSelection(image, c, AllRecords)) allCastles.push_back(c);
    // Ashvale carries no flag in its row further down, yet it is listed: the selection of all
    // castles does not ask for an owner.
    EXPECT_EQ(allCastles, (std::vector<std::size_t>{Kiev, Hollin, Ashvale, Nameless}));
}

TEST(StatisticsHeroRow, ShowsCharacteristicsExperienceSkillsArtifactsAndArmy) {
    const SaveImage image = statisticsImage();
    const StatHeroRow row = heroRow(image, StatHero);
    EXPECT_EQ(row.characteristics, (std::array<std::uint8_t, 4>{5, 4, 3, 2}));
    EXPECT_EQ(row.experience, "1,500");
    EXPECT_EQ(row.level, 2);
    // 1,500 points put the hero on level 2, and the next level begins at 2,000.
    EXPECT_EQ(row.nextLevelHint, "Next level: 2,000");
    EXPECT_EQ(row.name, "Valeska");
    EXPECT_EQ(row.portrait, 3);
    EXPECT_EQ(row.race, "Barbarian");
    EXPECT_EQ(row.flag, std::optional<std::uint8_t>(0));

    // Slot 3 is claimed by Logistics and Luck: the higher SkillId shows.
    EXPECT_EQ(row.skills[0].picture, std::optional<std::uint8_t>(2));
    EXPECT_EQ(row.skills[0].label, "2");
    // The picture number is also the index into the hint table; artifacts and army slots below
    // work the same way.
    EXPECT_EQ(row.skills[0].hint, text(SkillHints, English, 2));
    EXPECT_EQ(row.skills[2].picture, std::optional<std::uint8_t>(10));
    EXPECT_EQ(row.skills[2].label, "3");
    // An empty slot has no picture, but its label is a single blank and not an empty string. Only
    // the hint is really empty.
    for (std::size_t slot : {1, 3, 7}) {
        EXPECT_FALSE(row.skills[slot].picture) << slot;
        EXPECT_EQ(row.skills[slot].label, " ") << slot;
        EXPECT_EQ(row.skills[slot].hint, "") << slot;
    }

    EXPECT_EQ(row.artifacts[0].picture, std::optional<std::uint8_t>(5));
    EXPECT_EQ(row.artifacts[0].hint, text(ArtifactHints, English, 5));
    // The scroll's hint is the artifact's text with the spell's own hint joined on. Spell number 0
    // is a real spell here and must not be taken for "no spell".
    EXPECT_EQ(row.artifacts[1].hint, "Spell Scroll\r\nGives the Hero the ability to cast " +
                                         std::string(text(SpellHints, English, 0)));
    EXPECT_FALSE(row.artifacts[13].picture);

    EXPECT_EQ(row.army[0].picture, std::optional<std::uint8_t>(4));
    EXPECT_EQ(row.army[0].label, "25");
    EXPECT_EQ(row.army[0].hint, MonsterHints(4));
    // A monster without troops is drawn; its count stays blank.
    EXPECT_EQ(row.army[1].picture, std::optional<std::uint8_t>(13));
    EXPECT_EQ(row.army[1].label, " ");
    EXPECT_FALSE(row.army[4].picture);
}

TEST(StatisticsHeroRow, ScrollSpellOnlyWhereTheEditionKeepsIt) {
    // With keepsScrollSpells off, the same artifact slot shows the bare table text of artifact 86,
    // with no spell after it.
    const StatHeroRow row = heroRow(statisticsImage(), StatHero, Russian, false);
    EXPECT_EQ(row.artifacts[1].hint, text(ArtifactHints, Russian, 86));
}

// The bit pattern 0x80000000, which is 2^31 unsigned, reads as -2,147,483,648 in a signed 32-bit
// number. Level and next level fall back to 0 instead of failing.
TEST(StatisticsHeroRow, AnExperienceOf2To31ShowsNegative) {
    const StatHeroRow row = heroRow(statisticsImage(), NegativeExperience);
    EXPECT_EQ(row.experience, "-2,147,483,648");
    EXPECT_EQ(row.level, 0);
    EXPECT_EQ(row.nextLevelHint, "Next level: 0");
}

TEST(StatisticsHeroRow, JailOrBoatMark) {
    const SaveImage image = statisticsImage();
    // JailedSailor must get the boat mark and its hint, not the jail's. Heroes without a mark have
    // an empty hint as well.
    const struct {
        std::size_t hero;
        HeroMark mark;
        const char* hint;
    } cases[] = {{JailedSailor, HeroMark::Boat, "The Hero is sailing a boat"},
                 {Jailed, HeroMark::Jail, "The Hero is jailed"},
                 {OutSailor, HeroMark::None, ""},
                 {StatHero, HeroMark::None, ""}};
    for (const auto& c : cases) {
        const StatHeroRow row = heroRow(image, c.hero);
        EXPECT_EQ(row.mark, c.mark) << c.hero;
        EXPECT_EQ(row.markHint, c.hint) << c.hero;
    }
}

TEST(StatisticsHeroRow, AValueOutsideItsTableIsARangeError) {
    // Each value is the first one past its range: races end at 5, artifacts at 103, spells at 64,
    // monsters at 66, kingdoms at 5 and heroes at 53. A check that is off by one would let it
    // through.
    const struct {
        const char* name;
        std::function<void(SaveBuilder&)> breakIt;
    } cases[] = {
        {"race", [](SaveBuilder& b) { b.hero(StatHero).set(hero::HeroRace, 6); }},
        {"artifact", [](SaveBuilder& b) { b.hero(StatHero).set(hero::ArtifactSlots[3], 104); }},
        {"scroll spell", [](SaveBuilder& b) { b.hero(StatHero).set(hero::ScrollSpells[2], 65); }},
        {"army", [](SaveBuilder& b) { b.hero(StatHero).set(hero::ArmyTypes[3], 67); }},
        {"owner", [](SaveBuilder& b) { b.hero(StatHero).set(hero::OwnerKingdom, 6); }},
        {"hero id", [](SaveBuilder& b) { b.hero(StatHero).set(hero::HeroId, 54); }},
    };
    for (const auto& c : cases) {
        // A fresh save per case keeps exactly one value broken, so the throw can come only from
        // the value named.
        SaveBuilder b = statisticsSave();
        c.breakIt(b);
        EXPECT_THROW(heroRow(b.image(), StatHero), RangeError) << c.name;
    }
}

TEST(StatisticsCastleRow, RecruitCellsShowTheLastBuiltDwellingOfEachCell) {
    const SaveImage image = statisticsImage();
    const StatCastleRow hollin = StatisticsCastleRow(image, Hollin, asIs);
    EXPECT_EQ(hollin.name, "Hollin");
    EXPECT_EQ(hollin.picture, 2);  // a Sorceress tent
    EXPECT_FALSE(hollin.recruits[1].picture);
    // A cell with no dwelling has a blank label, unlike a built dwelling without troops, which
    // shows "0" for Kiev below.
    EXPECT_EQ(hollin.recruits[1].label, " ");
    EXPECT_EQ(hollin.recruits[2].picture, std::optional<std::uint8_t>(24));
    EXPECT_EQ(hollin.recruits[2].label, "9");
    EXPECT_EQ(hollin.recruits[5].picture, std::optional<std::uint8_t>(28));
    EXPECT_EQ(hollin.garrison[0].picture, std::optional<std::uint8_t>(25));
    EXPECT_EQ(hollin.garrison[0].label, "8");
    EXPECT_EQ(hollin.garrison[1].label, " ");
    EXPECT_FALSE(hollin.garrison[2].picture);
    EXPECT_EQ(hollin.flag, std::optional<std::uint8_t>(2));
    EXPECT_FALSE(hollin.guest);

    const StatCastleRow ashvale = StatisticsCastleRow(image, Ashvale, asIs);
    EXPECT_EQ(ashvale.picture, 13);  // a Warlock castle
    EXPECT_EQ(ashvale.recruits[5].picture, std::optional<std::uint8_t>(37));  // Black Dragon
    EXPECT_EQ(ashvale.recruits[5].label, "2");
    EXPECT_FALSE(ashvale.flag);

    // A built dwelling with no troops shows 0.
    const StatCastleRow kiev = StatisticsCastleRow(image, Kiev, asIs);
    EXPECT_EQ(kiev.recruits[1].label, "0");
    // An ASSERT and not an EXPECT, because the next lines dereference the guest and must not run
    // without one.
    ASSERT_TRUE(kiev.guest);
    // The guest cell takes portrait and name from the hero's record, so they match those in the
    // row of StatHero.
    EXPECT_EQ(kiev.guest->hero, StatHero);
    EXPECT_EQ(kiev.guest->portrait, 3);
    EXPECT_EQ(kiev.guest->name, "Valeska");

    // A castle without a name gives a single blank, like the labels of empty cells.
    EXPECT_EQ(StatisticsCastleRow(image, Nameless, asIs).name, " ");
}

TEST(StatisticsCastleRow, AValueOutsideItsTableIsARangeError) {
    // 0x40000000 is bit 30, a dwelling that Kiev's race has no monster for. In the next case the
    // race is out of range, and it is needed to find the monster of a built dwelling. The other
    // values are each one past the last valid number.
    const struct {
        const char* name;
        std::function<void(SaveBuilder&)> breakIt;
    } cases[] = {
        {"garrison", [](SaveBuilder& b) { b.castle(Kiev).set(castle::GarrisonTypes[4], 67); }},
        {"dwelling the race lacks", [](SaveBuilder& b) { b.castle(Kiev).set(castle::BuildingBits, 0x40000000); }},
        {"race with a dwelling", [](SaveBuilder& b) { b.castle(Kiev).set(castle::CastleRace, 6); }},
        {"owner", [](SaveBuilder& b) { b.castle(Kiev).set(castle::OwnerKingdom, 6); }},
        {"visiting hero", [](SaveBuilder& b) { b.castle(Kiev).set(castle::GuestHero, 54); }},
    };
    for (const auto& c : cases) {
        SaveBuilder b = statisticsSave();
        c.breakIt(b);
        EXPECT_THROW(StatisticsCastleRow(b.image(), Kiev, asIs), RangeError) << c.name;
    }
}

TEST(StatisticsBlockNames, CopiesAreNamedByTheirRowRecordAndColumn) {
    using enum StatTable;
    using enum StatControl;
    // All cases use number 1, record 12 and row 7. The controls that react to a click carry the
    // record (HeroPortrait12w7), the others the running number (NewLabel1w7). Digits that end the
    // source's name are replaced, so SkillsStatisticsPage3 becomes SkillsStatisticsPage1w7. Hero
    // bevels join the parts with "p" instead of "w".
    const struct {
        StatTable table;
        StatControl control;
        int tag;
        const char* source;
        const char* name;
        // What a click on the copy has to open; None for copies that are only shown.
        StatClick click;
        // Whether the copy must start with a blank caption. Castle label Label71 does, while the
        // comparable hero label Label34 does not.
        bool blank;
    } cases[] = {
        {Heroes, Bevel, stat_tag::HeroBevel, "Bevel4", "NewBevel1p7", StatClick::None, false},
        {Heroes, Image, stat_tag::HeroPortrait, "HeroPortrait7ww7", "HeroPortrait12w7", StatClick::HeroPortrait, false},
        {Heroes, Image, stat_tag::HeroImage, "SkillsStatisticsPage3", "SkillsStatisticsPage1w7", StatClick::None, false},
        {Heroes, Image, stat_tag::HeroImage, "ArtsStatisticsPage0w13", "ArtsStatisticsPage1w7", StatClick::None, false},
        {Heroes, Image, stat_tag::HeroImage, "StatisticsHeroPageInJailImage", "StatisticsHeroPageInJailImage1w7",
         StatClick::None, false},
        {Heroes, Image, stat_tag::HeroImage, "Image39", "NewImage1w7", StatClick::None, false},
        {Heroes, Label, stat_tag::HeroLabel, "StatPageHeroLevelLabel", "StatPageHeroLevelLabel1w7", StatClick::None, false},
        {Heroes, Label, stat_tag::HeroLabel, "Label34", "NewLabel1w7", StatClick::None, false},
        {Castles, Bevel, stat_tag::CastleBevel, "Bevel6", "CastleNewBevel1w7", StatClick::None, false},
        {Castles, Image, stat_tag::CastlePicture, "Image2", "CastleImage12w7", StatClick::CastleImage, false},
        {Castles, Image, stat_tag::CastleGuest, "StatisticsCastlePageOccupiedByHeroImage",
         "StatisticsCastlePageOccupiedByHeroImage12w7", StatClick::VisitingHero, false},
        {Castles, Image, stat_tag::CastleCell, "Image63", "CastleNewImage1w7", StatClick::None, false},
        {Castles, Label, stat_tag::CastleLabel, "GarrisonLabel", "GarrisonLabel1w7", StatClick::None, false},
        {Castles, Label, stat_tag::CastleLabel, "PickUpAvailableLabel", "PickUpAvailableLabel1w7", StatClick::None, false},
        {Castles, Label, stat_tag::CastleLabel, "Label71", "CastleNewLabel1w7", StatClick::None, true},
    };
    for (const auto& c : cases) {
        // The last three arguments are the running number, the record and the row; three different
        // values show which one ends up in the name.
        const CopyName copy = StatCopyName(c.table, c.control, c.tag, c.source, 1, 12, 7);
        EXPECT_EQ(copy.name, c.name) << c.source;
        EXPECT_EQ(copy.click, c.click) << c.source;
        EXPECT_EQ(copy.blankCaption, c.blank) << c.source;
    }
}

TEST(StatisticsBlockNames, PortraitNamesOfBothShapesGiveTheirHero) {
    // Controls of the first row have the record number twice with "ww" between, unlike the copies,
    // which have record, "w" and row.
    EXPECT_EQ(FirstRowName(StatTable::Heroes, 7), "HeroPortrait7ww7");
    EXPECT_EQ(FirstRowName(StatTable::Castles, 3), "CastleImage3ww3");
    EXPECT_EQ(HeroOfPortrait("HeroPortrait7ww7"), 7);
    // The hero is the number between the prefix and the first "w", so row 0 after it plays no
    // part.
    EXPECT_EQ(HeroOfPortrait("HeroPortrait12w0"), 12);
    // Refused are a name without a number, one with another prefix, and one with a letter among
    // the digits. None of them may yield a hero by accident.
    for (const char* name : {"HeroPortraitw0", "CastleImage3ww3", "HeroPortrait1x2w0"})
        EXPECT_THROW(HeroOfPortrait(name), RangeError) << name;
}

}  // namespace
}  // namespace z2
