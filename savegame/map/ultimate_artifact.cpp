/*
 * Holds the state of the ultimate artifact's dialog as plain values, without touching any window
 * or file. StartUltimateArtifactDialog builds the first state from the accepted artifact,
 * ChooseArtifactItem and ChangeArtifactList each return a changed copy, and
 * ConfirmUltimateArtifact turns the final input into a new artifact.
 */
#include "savegame/map/ultimate_artifact.h"

#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/object_name.h"

#include <algorithm>

namespace z2 {

namespace {

constexpr int MinCoordinate = 9;
constexpr int EdgeMargin = 10;

// The subtraction is done in int, so a side of 5 gives -5 and then 9, not a wrapped byte. The
// result is never below MinCoordinate, which std::clamp needs.
int maxCoordinate(std::uint8_t size) { return std::max(MinCoordinate, size - EdgeMargin); }

}  // namespace

bool HasUltimateArtifact(std::uint8_t id) { return id < NoArtifactItem; }

std::string ArtifactName(int id, int lang) {
    if (id < 0) throw RangeError("artifact " + std::to_string(id) + " outside the artifacts");
    return std::string(ObjectName(text(ArtifactHints, lang, static_cast<std::size_t>(id))));
}

int CoordinateLimits::clampX(int x) const { return std::clamp(x, min, maxX); }
int CoordinateLimits::clampY(int y) const { return std::clamp(y, min, maxY); }

CoordinateLimits UltimateArtifactLimits(std::uint8_t mapWidth, std::uint8_t mapHeight) {
    return {MinCoordinate, maxCoordinate(mapWidth), maxCoordinate(mapHeight)};
}

UltimateArtifactDialogStart StartUltimateArtifactDialog(const UltimateArtifact& accepted, std::uint8_t mapWidth,
                                                        std::uint8_t mapHeight) {
    const CoordinateLimits limits = UltimateArtifactLimits(mapWidth, mapHeight);
    ArtifactChoice choice{true, NoArtifactItem, false};
    // Id 5 opens the short list at item 5, id 20 the full list at item 20.
    if (HasUltimateArtifact(accepted.id)) choice = {accepted.id >= ShortArtifactListSize, accepted.id, true};
    return {limits, limits.clampX(accepted.x), limits.clampY(accepted.y), choice};
}

ArtifactChoice ChooseArtifactItem(ArtifactChoice choice, int item) {
    choice.item = item;
    choice.coordinatesShown = item != NoArtifactItem;
    return choice;
}

ArtifactChoice ChangeArtifactList(ArtifactChoice choice, bool fullList) {
    const int size = fullList ? FullArtifactListSize : ShortArtifactListSize;
    choice.fullList = fullList;
    // Both lists number from 0, so item 5 survives either change, while item 50 becomes 0 in the
    // short list.
    if (choice.item < 0 || choice.item >= size) choice.item = 0;
    return choice;
}

std::optional<UltimateArtifact> ConfirmUltimateArtifact(int item, int x, int y, const CoordinateLimits& limits,
                                                        const UltimateArtifact& accepted) {
    // Must precede the range test below, which would take item 103 for no choice at all.
    if (item == NoArtifactItem) return UltimateArtifact{accepted.x, accepted.y, NoUltimateArtifact};
    if (item < 0 || item >= NoArtifactItem) return std::nullopt;
    return UltimateArtifact{static_cast<std::uint8_t>(limits.clampX(x)), static_cast<std::uint8_t>(limits.clampY(y)),
                            static_cast<std::uint8_t>(item)};
}

}  // namespace z2
