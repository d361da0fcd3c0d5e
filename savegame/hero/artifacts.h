#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What the artifacts a hero wears do to the hero's characteristics, and the
// texts of the artifact slots.
namespace z2 {

inline constexpr int ArtifactSlotCount = 14;

// The characteristics an artifact can raise or lower, as the hero page shows them.
enum class Trait { Attack, Defence, SpellPower, Knowledge, Movement };
inline constexpr std::size_t TraitCount = 5;

struct TraitChange {
    Trait trait;
    int amount;  // movement in hundredths of a point
};

// The changes an artifact makes when it is put on, in the order they are
// made; none for an artifact without such a bonus (also 0xFF and the blanks).
std::span<const TraitChange> ArtifactBonus(std::uint8_t artifact);

struct TraitLimits {
    int min;
    int max;
};
using TraitValues = std::array<int, TraitCount>;  // by Trait

// The values after `removed` is taken off and `added` put on: the removed
// bonus is undone change by change, then the added one applied, each change
// clamped into its trait's limits. What a limit clamps away is not
// remembered, so taking an artifact off later subtracts its full amount.
TraitValues ChangeArtifact(TraitValues values, const std::array<TraitLimits, TraitCount>& limits,
                           std::uint8_t removed, std::uint8_t added);

// A list item or slot byte that means the slot holds no artifact.
bool IsNoArtifact(int item);

// The hint of a slot showing `artifact` in language `lang`, UTF-8: the
// artifact's name and what it does; a Spell Scroll's is followed by the entry
// of the spell it carries, or by nothing when `scrollSpell` is absent.
std::string ArtifactSlotHint(int lang, std::uint8_t artifact, std::optional<std::uint8_t> scrollSpell);

}  // namespace z2
