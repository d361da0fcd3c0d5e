#pragma once

#include "editors/page_frame.h"
#include "platform/component_registry.h"
#include "platform/run_time_controls.h"
#include "savegame/editing/editor_state.h"

#include <QObject>

#include <cstdint>
#include <string_view>

class QWidget;

namespace z2 {

// The barriers page: a row for each barrier colour on the map, with its
// picture, its password word and, per kingdom in play, whether the kingdom
// has visited the colour's tent. A visit mark goes straight into the kingdom's
// record; Save writes it. The rows are made once per read.
class BarriersPage : public QObject {
public:
    BarriersPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime, QWidget& window,
                 PageFrame& frame);

    // Builds the rows after the kingdoms' colour pictures exist; hides the tab
    // of a map without barriers.
    void FindBarrierPasswords();
    void PaintBarrier(std::uint8_t row, std::uint8_t colour, std::string_view word);
    void BarrierVisitedClick(QObject* sender);

private:
    template <class T>
    T* create(const QString& name, Kind kind, QRect geometry, int tag = 0);

    EditorState& state_;
    ComponentRegistry& controls_;
    RunTimeControls& runTime_;
    QWidget& window_;
    PageFrame& frame_;
};

}  // namespace z2
