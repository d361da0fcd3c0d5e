/*
 * Works out how a hero's traits change when one artifact replaces another, and builds the hint
 * text of an artifact slot. The bonuses sit in a constant table; ArtifactBonus finds an artifact's
 * row, and ChangeArtifact applies the old row negated and then the new one, keeping each changed
 * trait within its limits.
 */
#include "savegame/hero/artifacts.h"

#include <algorithm>

#include "savegame/ids.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/spell_hints.h"

namespace z2 {
namespace {

using enum Trait;

// Rows have room for four changes; count tells how many are real, so that the unused rest is not
// handed out.
struct BonusRow {
    std::uint8_t artifact;
    std::array<TraitChange, 4> changes;
    std::size_t count;
};

// Takes count from the number of arguments, so the two cannot disagree; a fifth change would not
// compile.
template <class... Change>
constexpr BonusRow row(std::uint8_t artifact, Change... changes) {
    return {artifact, {changes...}, sizeof...(Change)};
}

// An artifact without a row changes no trait. The search takes the first match, so a second row
// for the same artifact would have no effect.
constexpr BonusRow Bonuses[] = {
    row(0, TraitChange{Knowledge, 12}),
    row(1, TraitChange{Attack, 12}),
    row(2, TraitChange{Defence, 12}),
    row(3, TraitChange{SpellPower, 12}),
    row(4, TraitChange{Attack, 6}, TraitChange{Defence, 6}),
    row(5, TraitChange{Knowledge, 6}, TraitChange{SpellPower, 6}),
    row(6, TraitChange{Knowledge, 4}, TraitChange{Attack, 4}, TraitChange{Defence, 4}, TraitChange{SpellPower, 4}),
    row(8, TraitChange{SpellPower, 4}),
    row(9, TraitChange{SpellPower, 1}),
    row(10, TraitChange{SpellPower, 2}),
    row(11, TraitChange{SpellPower, 3}),
    row(17, TraitChange{Attack, 1}),
    row(18, TraitChange{Defence, 1}),
    row(19, TraitChange{Defence, 1}),
    row(20, TraitChange{Attack, 1}),
    row(22, TraitChange{Defence, 2}),
    row(23, TraitChange{Attack, 3}),
    row(24, TraitChange{Attack, 2}),
    row(25, TraitChange{Defence, 3}),
    row(26, TraitChange{Knowledge, 2}),
    row(27, TraitChange{Knowledge, 3}),
    row(28, TraitChange{Knowledge, 4}),
    row(29, TraitChange{Knowledge, 5}),
    row(33, TraitChange{Movement, 600}),
    row(34, TraitChange{Movement, 300}),
    row(39, TraitChange{Movement, 500}),
    row(77, TraitChange{Attack, 1}, TraitChange{Defence, 1}),
    row(78, TraitChange{Attack, 2}, TraitChange{Defence, 2}),
    row(79, TraitChange{Knowledge, 1}, TraitChange{SpellPower, 1}),
    row(80, TraitChange{Knowledge, 2}, TraitChange{SpellPower, 2}),
    row(87, TraitChange{SpellPower, 3}),
    row(88, TraitChange{Defence, 5}),
    row(89, TraitChange{SpellPower, -2}),
    row(ArtBattleGarb, TraitChange{Attack, 5}, TraitChange{Defence, 5}, TraitChange{SpellPower, 5}),
    row(94, TraitChange{SpellPower, 5}),
    row(95, TraitChange{Attack, 5}),
    row(96, TraitChange{Attack, 2}, TraitChange{Defence, 2}, TraitChange{SpellPower, 2}, TraitChange{Knowledge, 2}),
    row(99, TraitChange{SpellPower, 5}),
    row(100, TraitChange{Attack, 1}, TraitChange{Defence, 4}),
    row(101, TraitChange{Attack, 5}),
};

void apply(TraitValues& values, const std::array<TraitLimits, TraitCount>& limits, std::span<const TraitChange> changes,
           int sign) {
    for (const TraitChange& change : changes) {
        const auto t = static_cast<std::size_t>(change.trait);
        // Clamped after each change, so a bonus cut off at a limit is not remembered: with a
        // maximum of 20, 18 plus 5 gives 20, and taking the 5 away again gives 15.
        values[t] = std::clamp(values[t] + sign * change.amount, limits[t].min, limits[t].max);
    }
}

}  // namespace

// The span points into the constant table, so it stays valid for the whole run; it is empty for an
// artifact without a row.
std::span<const TraitChange> ArtifactBonus(std::uint8_t artifact) {
    const auto found = std::ranges::find(Bonuses, artifact, &BonusRow::artifact);
    if (found == std::end(Bonuses)) return {};
    return std::span(found->changes).first(found->count);
}

TraitValues ChangeArtifact(TraitValues values, const std::array<TraitLimits, TraitCount>& limits,
                           std::uint8_t removed, std::uint8_t added) {
    // Removal comes first because of the clamping. Swapping one +5 for another at 18 of at most 20
    // goes to 13 and back to 18; adding first would stop at 20 and end at 15. A negative bonus is
    // given back: removing artifact 89 adds 2 spell power.
    apply(values, limits, ArtifactBonus(removed), -1);
    apply(values, limits, ArtifactBonus(added), +1);
    return values;
}

bool IsNoArtifact(int item) { return std::ranges::find(NoArtifactSet, item) != NoArtifactSet.end(); }

std::string ArtifactSlotHint(int lang, std::uint8_t artifact, std::optional<std::uint8_t> scrollSpell) {
    std::string hint(text(ArtifactHints, lang, artifact));
    // The spell's text is joined on directly, with no separator, and a spell passed with any other
    // artifact is ignored.
    if (artifact == ArtSpellScroll && scrollSpell) hint += text(SpellHints, lang, *scrollSpell);
    return hint;
}

}  // namespace z2
