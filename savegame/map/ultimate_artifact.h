#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "savegame/editing/working_copies.h"

// The ultimate artifact's rules: which identifiers name an artifact, and what
// its dialog shows and stores.
namespace z2 {

// The item of the full artifact list that stands for no artifact.
inline constexpr int NoArtifactItem = 103;
inline constexpr int ShortArtifactListSize = 8;  // the ultimate artifacts, 0..7
inline constexpr int FullArtifactListSize = 104;
inline constexpr std::uint8_t NoUltimateArtifact = 0xFF;

// 0..102 name an artifact. 0xFF names none; so does 103..254, found only in a
// damaged save, which is shown as none and left in the file until the user
// confirms a choice.
bool HasUltimateArtifact(std::uint8_t id);

// The artifact's name: its hint in language `lang` up to its first CR. An
// identifier outside the hints is a RangeError.
std::string ArtifactName(int id, int lang);

// The coordinates the artifact may lie at: 9 to the map's size - 10 (26 on a
// 36-tile side, 134 on 144); on a smaller map both ends are 9.
struct CoordinateLimits {
    int min;
    int maxX;
    int maxY;
    int clampX(int x) const;
    int clampY(int y) const;
};
CoordinateLimits UltimateArtifactLimits(std::uint8_t mapWidth, std::uint8_t mapHeight);

// The artifact list's state: its form, the item chosen (the ArtifactId it
// stands for) and whether the coordinates are shown, with the chosen
// artifact's hint on the list.
struct ArtifactChoice {
    bool fullList;
    int item;
    bool coordinatesShown;
    friend bool operator==(const ArtifactChoice&, const ArtifactChoice&) = default;
};

// What the dialog opens with for the artifact as last confirmed (as read
// until then): an ultimate artifact in the short list, another artifact in
// the full one, no artifact as item 103 of the full list; the coordinates
// within their limits.
struct UltimateArtifactDialogStart {
    CoordinateLimits limits;
    int x;
    int y;
    ArtifactChoice choice;
};
UltimateArtifactDialogStart StartUltimateArtifactDialog(const UltimateArtifact& accepted, std::uint8_t mapWidth,
                                                        std::uint8_t mapHeight);

// The user picked `item`: the coordinates show for every artifact.
ArtifactChoice ChooseArtifactItem(ArtifactChoice choice, int item);

// The list changed its form: the item chosen stays where the new form has it,
// else the first item is chosen. The coordinates stay as they were.
ArtifactChoice ChangeArtifactList(ArtifactChoice choice, bool fullList);

// OK: the new work copy, the coordinates brought within their limits; no
// artifact keeps the place last confirmed. Without a chosen item nothing changes.
std::optional<UltimateArtifact> ConfirmUltimateArtifact(int item, int x, int y, const CoordinateLimits& limits,
                                                        const UltimateArtifact& accepted);

}  // namespace z2
