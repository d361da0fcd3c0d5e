/*
 * Checks how pending edits reach the image and when their flags are cleared. A shared fixture
 * loads a hero, a castle, tavern states and obelisk visits from one image, edits each and fills
 * the page controls. CommitEdits then writes the flagged areas and corrects the copies, or throws
 * and leaves image, copies and flags as they were. SaveEdits runs that commit first, calls the
 * supplied writer next and clears the flags last, so a failing writer leaves the image committed
 * but the edits still marked as unsaved.
 */
#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "savegame/editing/save_edits.h"

namespace z2 {
namespace {

constexpr std::size_t HeroAt = 20;
constexpr std::size_t CastleAt = 30;

// A state with an edit pending in every area that a save commits.
struct Pending {
    SaveImage image = ImageWithRecords();
    EditingState state;
    SaveControls controls;

    Pending() {
        state.CurrentHero.load(image, HeroAt);
        state.CurrentHero.setText(hero::HeroNameText, "Hero edit");
        state.CurrentCastle.load(image, CastleAt);
        // Level 0 contradicts the guild bit 0x1, and nine troops stand in a dwelling that is not
        // built. The commit has to resolve both, so the tests below expect 0 for the bits and for
        // the troops.
        state.CurrentCastle.set(castle::GuildLevel, std::uint8_t{0});
        state.CurrentCastle.set(castle::BuildingBits, std::uint32_t{0x1});
        state.CurrentCastle.set(castle::TroopsAvailable[0], std::uint16_t{9});
        state.TavernWork.load(image);
        // Sits in the working copy alone until the commit; the expectation on hero 4 depends on
        // it.
        state.TavernWork.put(4, HeroStateJailed);
        state.ObeliskVisits.load(image);
        state.ObeliskVisits.markVisited(3, 1);
        state.UltimateArtifactWork = {11, 12, 5};
        // The tag is 1000 plus the kingdom index, so these resources belong to kingdom 2.
        state.ResColorTag = 1002;
        // Skill 6 with level item 2 in the first list; items count from 0 and stored levels from
        // 1, so level 3 is written.
        controls.hero.emplace().skills[0] = {6, 2, true};
        controls.resources = {1, 2, 3, 4, 5, 6, 7};
        controls.cheatBoxChecked = true;
    }

    // Leaves out the date and personality flags, which mark edits that CommitEdits does not have
    // to write; tests that need them set them on their own.
    void flagCommittedAreas() {
        ModifiedFlags& f = state.Modified;
        f.HeroChanged = f.CastleChanged = f.ResourcesChanged = f.CheaterChanged = f.UltimateArtifactChanged = f.MapChanged = true;
    }
};

TEST(CommitEdits, WithoutFlagsNothingIsCommitted) {
    Pending pending;
    pending.state.Modified.DateChanged = pending.state.Modified.PersonalityChanged = true;  // already in the image
    const SaveImage before = pending.image;

    CommitEdits(pending.state, pending.controls, pending.image);

    EXPECT_EQ(pending.image, before);
}

TEST(CommitEdits, CommitsEveryFlaggedAreaAndUpdatesTheCopies) {
    Pending pending;
    pending.flagCommittedAreas();
    // A read-only view of the same image, not a copy, so the checks below see what the commit
    // wrote.
    const SaveImage& image = pending.image;

    CommitEdits(pending.state, pending.controls, pending.image);

    EXPECT_EQ(UltimateArtifact::readFrom(image), (UltimateArtifact{11, 12, 5}));
    EXPECT_EQ(image.get(Castles.at(CastleAt) + castle::BuildingBits), 0u);
    EXPECT_EQ(image.get(Castles.at(CastleAt) + castle::TroopsAvailable[0]), 0);
    EXPECT_EQ(image.at(HeroTavernState.at(4)), HeroStateJailed);
    // The fixture sets the player count to 4, so the checked cheat box reaches kingdoms 0 to 3.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(image.get(Kingdoms.at(k) + kingdom::CheaterFlag), 1) << k;
    EXPECT_EQ(image.get(Kingdoms.at(2) + kingdom::KingdomResources[6]), 7);
    EXPECT_EQ(image.get(ObeliskVisitBits[3]), pending.state.ObeliskVisits.visitors(3));
    EXPECT_EQ(image.text(Heroes.at(HeroAt) + hero::HeroNameText), "Hero edit");
    EXPECT_EQ(image.get(Heroes.at(HeroAt) + hero::SkillLevels[6]), 3);

    // The copies show what was committed.
    EXPECT_EQ(pending.state.CurrentCastle.get(castle::TroopsAvailable[0]), 0);
    EXPECT_EQ(pending.state.CurrentHero.get(hero::SkillSlots[6]), 1);
    EXPECT_EQ(pending.state.CurrentHero.get(hero::SkillCount), 1);
}

// A bad index in any area, or an area whose page was not read, stops the whole
// commit before anything changes, also the areas committed before it; the flags
// stay set.
struct RefusedCase {
    // The function runs after the flags are set and damages one area, while the others stay ready
    // to commit.
    const char* name;
    void (*spoil)(Pending&);
};

class CommitEditsRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CommitEditsRefused, LeavesImageCopiesAndFlagsAsTheyWere) {
    Pending pending;
    pending.flagCommittedAreas();
    GetParam().spoil(pending);
    // Taken after the damage, so that the damage itself does not count as a change made by the
    // commit.
    const SaveImage imageBefore = pending.image;
    const ByteBuffer heroBefore = pending.state.CurrentHero;
    const ByteBuffer castleBefore = pending.state.CurrentCastle;

    // EXPECT_THROW also accepts types derived from EditorError, so the cases need not agree on one
    // exception type.
    EXPECT_THROW(CommitEdits(pending.state, pending.controls, pending.image), EditorError);

    EXPECT_EQ(pending.image, imageBefore);
    // The casts compare the copies as plain byte buffers, the type in which their earlier contents
    // were kept.
    EXPECT_EQ(static_cast<const ByteBuffer&>(pending.state.CurrentHero), heroBefore);
    EXPECT_EQ(static_cast<const ByteBuffer&>(pending.state.CurrentCastle), castleBefore);
    EXPECT_TRUE(pending.state.Modified.HeroChanged && pending.state.Modified.CastleChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommitEditsRefused,
    ::testing::Values(RefusedCase{"HeroIdWithNoSource",
                                  [](Pending& p) {
                                      // A fresh copy was not loaded from a record, so its id is
                                      // what is left to find one. Heroes run from 0 to 53, which
                                      // makes 54 the first index out of range.
                                      p.state.CurrentHero = HeroCopy{};
                                      p.state.CurrentHero.set(hero::HeroId, std::uint8_t{54});
                                  }},
                      RefusedCase{"CastleIndexWithNoSource",
                                  [](Pending& p) {
                                      p.state.CurrentCastle = CastleCopy{};
                                      p.state.CurrentCastle.set(castle::CastleIndex, std::uint8_t{72});
                                  }},
                      RefusedCase{"ResColorTag", [](Pending& p) { p.state.ResColorTag = 1006; }},
                      RefusedCase{"PlayerCount", [](Pending& p) { p.image.set(PlayerCount, std::uint8_t{7}); }},
                      RefusedCase{"HeroPageNotRead", [](Pending& p) { p.controls.hero.reset(); }},
                      RefusedCase{"ResourcesNotRead", [](Pending& p) { p.controls.resources.reset(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveEdits, AFailedWriteKeepsEveryFlag) {
    Pending pending;
    pending.flagCommittedAreas();
    // The date is already in the image, but its flag still has to survive a failed write, because
    // the file does not hold the new date yet.
    pending.state.Modified.DateChanged = true;
    const ModifiedFlags flagsBefore = pending.state.Modified;

    EXPECT_THROW(SaveEdits(pending.state, pending.controls, pending.image, [] { throw WriteError("disk full"); }),
                 WriteError);

    const ModifiedFlags& f = pending.state.Modified;
    EXPECT_TRUE(f.HeroChanged && f.CastleChanged && f.ResourcesChanged && f.CheaterChanged && f.DateChanged &&
                f.UltimateArtifactChanged && f.MapChanged);
    EXPECT_EQ(f.PersonalityChanged, flagsBefore.PersonalityChanged);
    EXPECT_EQ(pending.image.text(Heroes.at(HeroAt) + hero::HeroNameText), "Hero edit");  // committed all the same
}

TEST(SaveEdits, ASuccessfulWriteSeesTheCommitsAndClearsTheFlags) {
    Pending pending;
    pending.flagCommittedAreas();
    std::string written;

    // The writer reads the name while it runs; finding the edited one proves that the commit came
    // before the write.
    SaveEdits(pending.state, pending.controls, pending.image,
              [&] { written = pending.image.text(Heroes.at(HeroAt) + hero::HeroNameText); });

    EXPECT_EQ(written, "Hero edit");
    EXPECT_FALSE(pending.state.Modified.any());
}

// The parameter is a pointer to a member, so one test body can set a different flag in each run. A
// flag added to the struct is tested here once it is also added to the list of values below.
class ModifiedFlagsAny : public ::testing::TestWithParam<bool ModifiedFlags::*> {};

TEST_P(ModifiedFlagsAny, EachFlagCountsAndClearAllClearsIt) {
    ModifiedFlags flags;
    EXPECT_FALSE(flags.any());
    flags.*GetParam() = true;
    EXPECT_TRUE(flags.any());
    flags.clearAll();
    EXPECT_FALSE(flags.any());
}

INSTANTIATE_TEST_SUITE_P(Flags, ModifiedFlagsAny,
                         ::testing::Values(&ModifiedFlags::HeroChanged, &ModifiedFlags::CastleChanged,
                                           &ModifiedFlags::ResourcesChanged, &ModifiedFlags::CheaterChanged,
                                           &ModifiedFlags::DateChanged, &ModifiedFlags::PersonalityChanged,
                                           &ModifiedFlags::UltimateArtifactChanged, &ModifiedFlags::MapChanged));

}  // namespace
}  // namespace z2
