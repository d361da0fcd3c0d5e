/*
 * Frees the controls made for a shown save in bulk. Rows are gathered, back to front, into plain
 * pointer lists that are handed to freeControls together with the registry. The first row of each
 * statistics table is hidden and left out of those lists.
 */
#include "platform/run_time_controls.h"

#include "platform/accessible_names.h"
#include "platform/bulk_free.h"

namespace z2 {

namespace {

using Freed = std::vector<QWidget*>;

template <class T>
void addRow(Freed& freed, const ControlRowOf<T>& row) {
    for (auto control = row.rbegin(); control != row.rend(); ++control)
        if (*control) freed.push_back(control->data());
}

// A table's copies, last row first; row 0, the template, is not among them.
template <class T>
void addClones(Freed& freed, const ControlRowsOf<T>& rows) {
    // With 3 rows this visits 2, then 1; with one row or none it visits nothing.
    for (std::size_t r = rows.size(); r-- > 1;) addRow(freed, rows[r]);
}

// The template row stays for the next build, hidden.
template <class T>
void hideTemplate(const ControlRowsOf<T>& rows) {
    // front() may not be called on an empty table.
    if (rows.empty()) return;
    for (auto control = rows.front().rbegin(); control != rows.front().rend(); ++control)
        if (*control) (*control)->hide();
}

template <class T>
void addAllRows(Freed& freed, const ControlRowsOf<T>& rows) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) addRow(freed, *row);
}

}  // namespace

void freeCopiedRows(ComponentRegistry& registry, const ControlRowsOf<QFrame>& bevels, const ControlRowsOf<QLabel>& images,
                    const ControlRowsOf<QLabel>& labels) {
    Freed freed;
    addClones(freed, bevels);
    addClones(freed, images);
    addClones(freed, labels);
    freeControls(registry, freed);
}

void RunTimeControls::freeAll(ComponentRegistry& registry) {
    // Goes up on each call, even with nothing to free; a holder compares it with the value it saw
    // before yielding.
    ++generation;
    // Hidden first, the template rows move to the new areas as they are.
    hideTemplate(StatHeroBevels);
    hideTemplate(StatHeroImages);
    hideTemplate(StatHeroLabels);
    hideTemplate(StatCastleBevels);
    hideTemplate(StatCastleImages);
    hideTemplate(StatCastleLabels);
    freeCopiedRows(registry, StatHeroBevels, StatHeroImages, StatHeroLabels);
    freeCopiedRows(registry, StatCastleBevels, StatCastleImages, StatCastleLabels);

    // A list apart from the statistics copies, because its controls also go through
    // returnFallbackNumbers. That call comes before freeControls, while the plain pointers are
    // still good.
    Freed freed;
    addRow(freed, TeamImages);
    addRow(freed, ResColorButtons);
    addRow(freed, BarrierColorImages);
    addRow(freed, BarrierImages);
    addRow(freed, BarrierLabels);

    addAllRows(freed, BarrierVisitChecks);

    addRow(freed, SphinxRiddleMemos);
    addRow(freed, SphinxAnswerMemos);
    addRow(freed, SphinxRewardImages);
    addRow(freed, SphinxLabels);
    // Null entries, such as element 0 here, are skipped by addRow.
    addRow(freed, StatHeroColorButtons);
    addRow(freed, StatCastleColorButtons);
    // The statistics copies are named after their template and take no numbers.
    returnFallbackNumbers(freed);
    freeControls(registry, freed);

    // Clearing drops only the guarded pointers: the hidden template controls live on, and the next
    // build has to enter them as row 0 again.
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
