#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

#include <cstdint>
#include <vector>

namespace z2 {

class ComponentRegistry;

template <class T>
using ControlRowOf = std::vector<QPointer<T>>;
template <class T>
using ControlRowsOf = std::vector<ControlRowOf<T>>;

// Frees the copies in the rows after row 0 of a statistics table; row 0, the
// design-time template, stays.
void freeCopiedRows(ComponentRegistry& registry, const ControlRowsOf<QFrame>& bevels, const ControlRowsOf<QLabel>& images,
                    const ControlRowsOf<QLabel>& labels);

// The controls the program creates while a save is shown, owned by the main
// window and freed together by freeAll(). A control freed some other way reads
// as null here and is skipped.
struct RunTimeControls {
    // Statistics tables: row 0 is the template of design-time controls, the
    // rows after it are clones.
    ControlRowsOf<QFrame> StatHeroBevels;
    ControlRowsOf<QLabel> StatHeroImages;
    ControlRowsOf<QLabel> StatHeroLabels;
    ControlRowsOf<QFrame> StatCastleBevels;
    ControlRowsOf<QLabel> StatCastleImages;
    ControlRowsOf<QLabel> StatCastleLabels;

    ControlRowOf<QLabel> TeamImages;
    ControlRowOf<QToolButton> ResColorButtons;
    ControlRowOf<QLabel> BarrierColorImages;
    ControlRowOf<QLabel> BarrierImages;
    ControlRowOf<QLabel> BarrierLabels;
    ControlRowsOf<QCheckBox> BarrierVisitChecks;  // one row per barrier, every row run-time

    ControlRowOf<QPlainTextEdit> SphinxRiddleMemos;
    ControlRowOf<QPlainTextEdit> SphinxAnswerMemos;
    ControlRowOf<QLabel> SphinxRewardImages;
    ControlRowOf<QLabel> SphinxLabels;
    ControlRowOf<QToolButton> StatHeroColorButtons;  // element 0 holds no button
    ControlRowOf<QToolButton> StatCastleColorButtons;

    // Frees every run-time control, taking it out of the registry, and
    // empties the arrays. The statistics templates are hidden, never freed:
    // the next build needs them.
    void freeAll(ComponentRegistry& registry);

    // Counts the calls of freeAll: work that yields to the event loop while it
    // holds run-time controls finds out by it that they are gone.
    std::uint64_t generation = 0;
};

}  // namespace z2
