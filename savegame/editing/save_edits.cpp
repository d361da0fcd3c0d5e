/*
 * Applies the flagged edits to duplicates of the image and of the hero and castle copies, and
 * moves these back only once every rule has passed. SaveEdits then has the image written out and
 * clears the flags.
 */
#include "save_edits.h"

#include <optional>
#include <string>
#include <utility>

#include "savegame/editing/commit_rules.h"
#include "savegame/errors.h"

namespace z2 {
namespace {

template <typename T>
const T& readFromPage(const std::optional<T>& values, const char* page) {
    // Called only under a set flag, so a page that was never read blocks a save only when its area
    // changed.
    if (!values) throw EditorError(std::string("the ") + page + " controls were not read for saving");
    return *values;
}

}  // namespace

void CommitEdits(EditingState& state, const SaveControls& controls, SaveImage& image) {
    SaveImage staged = image;
    // CommitHero and CommitCastle rewrite the copy they are given, so they too work on duplicates.
    HeroCopy hero = state.CurrentHero;
    CastleCopy castle = state.CurrentCastle;
    const ModifiedFlags& flags = state.Modified;

    if (flags.UltimateArtifactChanged) CommitUltimateArtifact(state.UltimateArtifactWork, staged);
    if (flags.CastleChanged) CommitCastle(castle, state.TavernWork, staged);
    if (flags.CheaterChanged) CommitCheatFlag(controls.cheatBoxChecked, staged);
    if (flags.ResourcesChanged) CommitResources(state.ResColorTag, readFromPage(controls.resources, "resource"), staged);
    if (flags.MapChanged) CommitObelisks(state.ObeliskVisits, staged);
    if (flags.HeroChanged) CommitHero(hero, readFromPage(controls.hero, "hero page"), staged);

    image = std::move(staged);
    state.CurrentHero = std::move(hero);
    state.CurrentCastle = std::move(castle);
}

void SaveEdits(EditingState& state, const SaveControls& controls, SaveImage& image, const std::function<void()>& write) {
    CommitEdits(state, controls, image);
    // A throw here skips the clearing, though the image already holds the edits; the next save
    // commits them again.
    write();
    state.Modified.clearAll();
}

}  // namespace z2
