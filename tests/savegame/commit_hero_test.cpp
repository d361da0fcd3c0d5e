/*
 * Checks how the controls of the hero page are turned into a hero record. The tests load a copy,
 * fill it with outdated skills, commit it together with a set of controls and compare the image.
 * The commit rebuilds skills, skill count and spell book from the controls alone and takes the
 * remaining bytes from the copy. Bad list entries have to be found before anything is written,
 * because a refused commit must leave both image and copy unchanged.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <utility>

#include "commit_fixture.h"
#include "savegame/editing/commit_rules.h"

namespace z2 {
namespace {

constexpr std::size_t Position = 12;
constexpr std::size_t NoLevel = std::numeric_limits<std::size_t>::max();  // a row whose level text is "(None)"

// One row of the skill lists. The skill is its id, 1 to 14, or 0 for the empty item; the level
// item counts from 0.
struct SlotRow {
    std::uint8_t skill;
    std::size_t levelItem;  // NoLevel: the text is none of the items
    bool enabled;
};

struct SkillCase {
    const char* name;
    std::vector<SlotRow> slots;                                    // slots 1.. as listed, the rest empty
    std::map<std::uint8_t, std::pair<std::uint8_t, std::uint8_t>> stored;  // SkillId -> slot, level
};

// Rows fill the lists from the first one on. For NoLevel the level item is not assigned, so it
// keeps the state of a list without a selected level.
HeroControls ControlsOf(const std::vector<SlotRow>& slots) {
    HeroControls controls;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        controls.skills[i].skill = slots[i].skill;
        controls.skills[i].enabled = slots[i].enabled;
        if (slots[i].levelItem != NoLevel) controls.skills[i].levelItem = slots[i].levelItem;
    }
    return controls;
}

// A hero loaded with skills that the controls no longer show.
HeroCopy LoadedHero(const SaveImage& image) {
    HeroCopy hero;
    hero.load(image, Position);
    // The skill arrays are indexed by skill id, which starts at 1. Slot 3 and level 2 for all 14
    // skills are leftovers that a commit has to clear, or they would show up as skills the hero
    // does not have.
    for (std::size_t s = 1; s <= 14; ++s) {
        hero.set(hero::SkillSlots[s], std::uint8_t{3});
        hero.set(hero::SkillLevels[s], std::uint8_t{2});
    }
    hero.set(hero::SkillCount, std::uint8_t{14});
    return hero;
}

class HeroSkillCommit : public ::testing::TestWithParam<SkillCase> {};

// The stored slot is the number of the list, not a running count: with lists 2 and 3 disabled, the
// skill in list 4 is stored with slot 4.
TEST_P(HeroSkillCommit, RebuildsSkillsFromTheLists) {
    SaveImage image = ImageWithRecords();
    HeroCopy hero = LoadedHero(image);

    CommitHero(hero, ControlsOf(GetParam().slots), image);

    const std::size_t base = Heroes.at(Position);
    for (std::uint8_t s = 1; s <= 14; ++s) {
        const auto it = GetParam().stored.find(s);
        // A skill that the case does not name must have slot and level 0, which proves that the
        // leftovers were cleared.
        const auto expected = it == GetParam().stored.end() ? std::pair<std::uint8_t, std::uint8_t>{0, 0} : it->second;
        EXPECT_EQ(image.get(base + hero::SkillSlots[s]), expected.first) << "slot of skill " << int{s};
        EXPECT_EQ(image.get(base + hero::SkillLevels[s]), expected.second) << "level of skill " << int{s};
    }
    // A skill chosen twice counts once. Skill 2 in lists 1 and 3 with skill 7 between them ends as
    // slot 3 for skill 2, slot 2 for skill 7 and a count of 2.
    EXPECT_EQ(image.get(base + hero::SkillCount), GetParam().stored.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroSkillCommit,
    ::testing::Values(
        SkillCase{"NoSkills", {{0, NoLevel, true}}, {}},
        SkillCase{"LevelsByItemPosition", {{1, 0, true}, {2, 1, true}, {14, 2, true}}, {{1, {1, 1}}, {2, {2, 2}}, {14, {3, 3}}}},
        SkillCase{"NoneLevelStoresZero", {{5, NoLevel, true}}, {{5, {1, 0}}}},
        SkillCase{"SkillChosenTwiceKeepsTheLaterList", {{2, 0, true}, {7, 0, true}, {2, 2, true}}, {{2, {3, 3}}, {7, {2, 1}}}},
        SkillCase{"DisabledListsAreSkipped", {{3, 0, true}, {4, 1, false}, {5, 2, false}, {6, 0, true}}, {{3, {1, 1}}, {6, {4, 1}}}},
        SkillCase{"FirstListCountsEvenWhenDisabled", {{9, 1, false}}, {{9, {1, 2}}}},
        SkillCase{"EmptyItemIsSkipped", {{0, 0, true}, {8, 0, true}}, {{8, {2, 1}}}},
        SkillCase{"AllEightSlots", {{1, 0, true}, {2, 0, true}, {3, 0, true}, {4, 0, true}, {5, 0, true}, {6, 0, true}, {7, 0, true}, {8, 2, true}},
                  {{1, {1, 1}}, {2, {2, 1}}, {3, {3, 1}}, {4, {4, 1}}, {5, {5, 1}}, {6, {6, 1}}, {7, {7, 1}}, {8, {8, 3}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeroCommit, SpellBookHoldsExactlyTheCheckedBoxes) {
    SaveImage image = ImageWithRecords();
    HeroCopy hero = LoadedHero(image);
    HeroControls controls;
    auto& book = controls.spellBookChecked;
    // Checks boxes 0, 3, 6 and so on up to 63. The bytes of the others hold the fixture's pattern,
    // so the commit must write zeros there, not just set the checked ones.
    for (std::size_t s = 0; s < 65; s += 3) book[s] = true;

    CommitHero(hero, controls, image);

    for (std::size_t s = 0; s < 65; ++s)
        EXPECT_EQ(image.get(Heroes.at(Position) + hero::SpellBook[s]), s % 3 == 0 ? 1 : 0) << "spell " << s;
}

// Everything but skills and spell book goes into the record as the copy holds
// it; no other byte of the image changes.
TEST(HeroCommit, BytesNoControlOwnsComeFromTheCopy) {
    SaveImage image = ImageWithRecords();
    HeroCopy hero = LoadedHero(image);
    hero.setText(hero::HeroNameText, "Edited");
    hero.set(hero::HeroExperience, std::uint32_t{123456});
    hero.set(hero::ScrollSpells[3], std::uint8_t{40});

    // The expected record is built before the commit: the copy with skills, count and spell book
    // zeroed, since the default controls list no skill and check no box. Name, experience and
    // scroll spell must come through from the copy.
    HeroCopy record = hero;
    record.set(hero::SkillCount, std::uint8_t{0});
    for (std::size_t s = 1; s <= 14; ++s) {
        record.set(hero::SkillSlots[s], std::uint8_t{0});
        record.set(hero::SkillLevels[s], std::uint8_t{0});
    }
    for (std::size_t s = 0; s < 65; ++s) record.set(hero::SpellBook[s], std::uint8_t{0});
    // Writing the expected record into a second image lets the final comparison cover the bytes
    // outside the record too.
    SaveImage expected = image;
    record.commitInto(expected, Position);
    const HeroControls controls;  // every box clear

    CommitHero(hero, controls, image);

    EXPECT_EQ(image, expected);
}

struct BadHeroCase {
    const char* name;
    SlotRow slot1;
};

class HeroCommitRefused : public ::testing::TestWithParam<BadHeroCase> {};

TEST_P(HeroCommitRefused, ChangesNeitherImageNorCopy) {
    SaveImage image = ImageWithRecords();
    const SaveImage imageBefore = image;
    HeroCopy hero = LoadedHero(image);
    // CommitHero can change the copy it is given, so the copy's earlier bytes have to be kept to
    // show that a refusal leaves it alone.
    const HeroCopy copyBefore = hero;

    EXPECT_THROW(CommitHero(hero, ControlsOf({GetParam().slot1}), image), RangeError);
    EXPECT_EQ(image, imageBefore);
    EXPECT_EQ(static_cast<const ByteBuffer&>(hero), copyBefore);
}

// Both values are the first beyond their list: skills end at 14, and level items run from 0 to 2.
INSTANTIATE_TEST_SUITE_P(Cases, HeroCommitRefused,
                         ::testing::Values(BadHeroCase{"SkillOutsideTheList", {15, 0, true}},
                                           BadHeroCase{"LevelOutsideTheList", {1, 3, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace z2
