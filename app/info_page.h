#pragma once

#include "savegame/editing/editor_state.h"
#include "platform/run_time_controls.h"
#include "platform/component_registry.h"

#include <QString>

class QWidget;

namespace z2 {

// The Info page and what the reader fills with it: the page's fields and
// condition pictures, the per-kingdom pictures, buttons and Map menu items,
// and the date fields. The controls are found
// in the window's registry; the run-time ones go into its run-time arrays.
class InfoPage {
public:
    // Gives the controls it fills their designed settings. `baseCaption` is
    // the window's designed title, read when a file is shown.
    InfoPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime, QWidget& window,
             const QString& baseCaption);
    // The controls of other pages that this page fills (the kingdom buttons
    // of the resources and statistics pages, the hero page's visibility box
    // and date): set up once those pages are built.
    void setUpOtherPages();

    // Shows the loaded save of `path`: title, fields, condition pictures and
    // hints, rating and cheat box. A value outside its table is a RangeError
    // that leaves the values before it shown.
    void Fill(const QString& path);

    // Decorates kingdom 0's controls and makes those of every further kingdom;
    // replaces the Map menu's kingdom items. A personality outside its table
    // is a RangeError that leaves the controls made so far in place.
    void FillTeamsColors();

    // Shows the save's date in DayInput, WeekInput and MonthInput.
    void ReadDate();

    // The no-file state of the Info page and of the kingdom-0 resources button,
    // as the window's reset before every read leaves them.
    void Reset();

    // The Info page as File, Close leaves it: no-file texts, no pictures, no hints.
    void ResetOnClose();

private:
    void FillConditionHints();
    void showNoFileTexts();
    void showFirstDay();

    template <class T>
    T& control(const char* name) const {
        return controls_.get<T>(QString::fromLatin1(name));
    }

    EditorState& state_;
    ComponentRegistry& controls_;
    RunTimeControls& runTime_;
    QWidget& window_;
    const QString& baseCaption_;
};

// Names the Info page's kingdom pictures by their colour in language `lang`,
// then what their hint says ("Red Explorer"). A colour past the pictures
// leaves the name to the hint.
void nameKingdomColours(ComponentRegistry& controls, const SaveImage& image, int lang);

}  // namespace z2
