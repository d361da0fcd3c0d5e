/*
 * Runs a complete edit session on a real temporary file for every save kind: open, read, change
 * the working copies and page controls, save, and compare the file byte for byte. The expected
 * file is built separately from the same scrambled starting save, with each edit applied by hand.
 * Whatever the save touches beyond those edits, or fails to touch, therefore breaks the
 * comparison. The stream stays open through the save, because the callback rewrites the file
 * through it.
 */
#include <gtest/gtest.h>

#include "savegame/editing/save_edits.h"
#include "savegame/save_game.h"
#include "savegame/save_stream.h"
#include "savegame/tables/buildings.h"
#include "tests/fixtures/save_builder.h"
#include "tests/fixtures/temp_file.h"

namespace z2 {
namespace {

using fixtures::Kind;
using fixtures::SaveBuilder;

constexpr std::size_t HeroAt = 5;
constexpr std::size_t CastleAt = 9;
constexpr std::size_t TavernHero = 40;
constexpr std::uint32_t CastleBits = 0x41;  // castle built, guild bit set
constexpr std::uint8_t Players = 3;
constexpr ResourceQuantities Quantities{10, 20, 30, 40, 50, 60, 70000};

// A scrambled save whose hero and castle records of the test carry their own index.
SaveBuilder Original(Kind kind) {
    SaveBuilder b(kind);
    // The seed depends only on the kind, so Original gives the same bytes when the test writes the
    // file and when Expected builds on it.
    b.scramble(static_cast<unsigned>(kind) + 11).blockCounts(2, 1, 0).playerCount(Players);
    // Commits go to the record's own index, so a scrambled index here would send the edit to
    // another record.
    b.hero(HeroAt).set(hero::HeroId, HeroAt);
    b.castle(CastleAt).set(castle::CastleIndex, CastleAt).set(castle::BuildingBits, CastleBits | BuildingMasks[14]);
    for (std::size_t j = 0; j < castle::TroopsAvailable.count; ++j)
        b.castle(CastleAt).set(castle::TroopsAvailable[j], static_cast<std::uint16_t>(j + 1));
    return b;
}

// What the file must hold after the edits below were saved.
std::vector<std::uint8_t> Expected(Kind kind) {
    SaveBuilder b = Original(kind);
    auto hero = b.hero(HeroAt);
    hero.text(hero::HeroNameText, "Renamed").set(hero::SkillCount, 1);
    // The page entry {4, 1, true} ends up at skill 4 as slot 1 with level 2; the other thirteen
    // skills are zeroed, whatever the scrambled record held.
    for (std::size_t s = 1; s <= 14; ++s) hero.set(hero::SkillSlots[s], s == 4 ? 1 : 0).set(hero::SkillLevels[s], s == 4 ? 2 : 0);
    // The spell book is also rewritten in full from the page: only the checked spell 10 stays set.
    for (std::size_t s = 0; s < 65; ++s) hero.set(hero::SpellBook[s], s == 10 ? 1 : 0);
    // Guild level 0 clears bit 0x01, turning 0x41 into 0x40, while the bit of building 14 is kept.
    b.castle(CastleAt).set(castle::GuildLevel, 0).set(castle::BuildingBits, 0x40 | BuildingMasks[14]);
    // Entry 0 keeps its 1; the later entries, filled with 2, 3 and so on, drop to 0.
    for (std::size_t j = 1; j < castle::TroopsAvailable.count; ++j) b.castle(CastleAt).set(castle::TroopsAvailable[j], 0);
    b.image().put(HeroTavernState.at(TavernHero), HeroStateJailed);
    // The cheat flag reaches the three kingdoms in play and leaves the scrambled flags of the
    // others.
    for (std::size_t k = 0; k < Players; ++k) b.kingdom(k).set(kingdom::CheaterFlag, 1);
    for (std::size_t r = 0; r < Quantities.size(); ++r) b.kingdom(1).set(kingdom::KingdomResources[r], Quantities[r]);
    return b.build();
}

class SaveEditsToFile : public ::testing::TestWithParam<Kind> {};

// Open, edit as the pages do, save through the open file: the whole file
// comes back with exactly the edits, in the layout of its edition.
TEST_P(SaveEditsToFile, WritesExactlyTheEdits) {
    fixtures::TempFile file(Original(GetParam()).build());
    SaveStream stream;
    stream.open(file.path());
    SaveGame game;
    game.readFileHeader(stream);
    game.read(stream);

    EditingState state;
    state.CurrentHero.load(game.image, HeroAt);
    state.CurrentHero.setText(hero::HeroNameText, "Renamed");
    state.CurrentCastle.load(game.image, CastleAt);
    state.CurrentCastle.set(castle::GuildLevel, std::uint8_t{0});
    state.TavernWork.load(game.image);
    state.TavernWork.put(TavernHero, HeroStateJailed);
    // Selects kingdom 1, where Expected puts the resources.
    state.ResColorTag = 1001;
    ModifiedFlags& f = state.Modified;
    f.HeroChanged = f.CastleChanged = f.ResourcesChanged = f.CheaterChanged = true;
    SaveControls controls;
    // The hero page is optional in the controls, so it has to be created before its fields can be
    // filled.
    HeroControls& heroPage = controls.hero.emplace();
    heroPage.skills[0] = {4, 1, true};
    heroPage.spellBookChecked[10] = true;
    controls.resources = Quantities;
    controls.cheatBoxChecked = true;

    // SaveEdits changes game.image, and the callback then assembles the file from it; assembling
    // earlier would miss the edits.
    SaveEdits(state, controls, game.image, [&] { stream.rewrite(game.assemble()); });
    // The stream lets go of the file before the test reads it back.
    stream.release();

    // A plain truth check keeps a mismatch from printing two whole save files.
    EXPECT_TRUE(file.read() == Expected(GetParam()));
    // A finished save must leave no change pending.
    EXPECT_FALSE(state.Modified.any());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveEditsToFile, ::testing::ValuesIn(fixtures::AllKinds),
                         [](const auto& info) { return std::string(fixtures::kindName(info.param)); });

}  // namespace
}  // namespace z2
