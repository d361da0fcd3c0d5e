#pragma once

#include "platform/component_registry.h"
#include "platform/run_time_controls.h"
#include "savegame/editing/editor_state.h"
#include "savegame/map/sphinxes.h"

#include <QObject>

#include <vector>

class QLabel;
class QWidget;

namespace z2 {

// The sphinx page: a row for each sphinx on the map with its place and
// picture and, until it has been answered, its riddle, the answers it accepts
// and its reward. Read only; the rows are made once per read. The page also
// scrolls its box and the statistics tables' boxes by the mouse wheel.
class SphinxPage : public QObject {
public:
    SphinxPage(EditorState& state, ComponentRegistry& controls, RunTimeControls& runTime, QWidget& window);

    // Builds the rows, or hides the tab of a map without sphinxes.
    void FindSphinxRiddles();

    // The no-file state of the page: its picture stands for no sphinx.
    void Reset();
    void PaintSphinx(const std::vector<SphinxOnMap>& sphinxes);

    void ScrollBoxMouseWheelDown(QObject* sender);
    void ScrollBoxMouseWheelUp(QObject* sender);

private:
    template <class T>
    T* create(const QString& name, Kind kind, QRect geometry);
    QLabel* appendLabel(const char* prefix, int numberOffset, QRect geometry);
    QLabel* appendImage(const char* prefix, int numberOffset, QRect geometry);
    void paintRow(const SphinxOnMap& sphinx, int n);
    void paintReward(const SphinxRiddleRecord& record, int x0, int top);

    EditorState& state_;
    ComponentRegistry& controls_;
    RunTimeControls& runTime_;
    QWidget& window_;
};

}  // namespace z2
