/*
 * Tears down the controls built for a shown save. freeAll deletes what the arrays point to and
 * only then clears them; statistics rows go through freeClones, which spares row 0, while the
 * other arrays lose every control. Within an array, deletion runs from last to first.
 */
#include "platform/run_time_controls.h"

namespace z2 {

namespace {

template <class T>
void freeRow(ControlRowOf<T>& row) {
    for (auto control = row.rbegin(); control != row.rend(); ++control) delete control->data();
}

// Clones go, last row first; the template row stays, hidden.
template <class T>
void freeClones(ControlRowsOf<T>& rows) {
    // With 3 rows r takes 2 and then 1, so row 0 is left; with no rows the test fails at once.
    for (std::size_t r = rows.size(); r-- > 1;) freeRow(rows[r]);
    if (rows.empty()) return;
    for (auto control = rows.front().rbegin(); control != rows.front().rend(); ++control)
        if (*control) (*control)->hide();
}

template <class T>
void freeAllRows(ControlRowsOf<T>& rows) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) freeRow(*row);
}

}  // namespace

void RunTimeControls::freeAll() {
    // Raised before the first delete, so code that runs during the frees already sees the change.
    ++generation;
    freeClones(StatHeroBevels);
    freeClones(StatHeroImages);
    freeClones(StatHeroLabels);
    freeClones(StatCastleBevels);
    freeClones(StatCastleImages);
    freeClones(StatCastleLabels);

    freeRow(TeamImages);
    freeRow(ResColorButtons);
    freeRow(BarrierColorImages);
    freeRow(BarrierImages);
    freeRow(BarrierLabels);

    freeAllRows(BarrierVisitChecks);

    freeRow(SphinxRiddleMemos);
    freeRow(SphinxAnswerMemos);
    freeRow(SphinxRewardImages);
    freeRow(SphinxLabels);
    freeRow(StatHeroColorButtons);
    freeRow(StatCastleColorButtons);

    // Clearing drops the pointers to the statistics templates as well, though those controls live
    // on.
    StatHeroImages.clear();
    StatHeroBevels.clear();
    StatHeroLabels.clear();
    StatCastleImages.clear();
    StatCastleBevels.clear();
    StatCastleLabels.clear();
    TeamImages.clear();
    ResColorButtons.clear();
    BarrierColorImages.clear();
    StatHeroColorButtons.clear();
    StatCastleColorButtons.clear();
    BarrierImages.clear();
    BarrierVisitChecks.clear();
    BarrierLabels.clear();
    SphinxRiddleMemos.clear();
    SphinxAnswerMemos.clear();
    SphinxRewardImages.clear();
    SphinxLabels.clear();
}

}  // namespace z2
