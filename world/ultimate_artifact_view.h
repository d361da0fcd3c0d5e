#pragma once

#include "platform/component_registry.h"
#include "savegame/editing/editor_state.h"

#include <QObject>

class QWidget;

namespace z2 {

class MapPreview;
class PageFrame;

// The ultimate artifact on the Info page: GrailButton shows its picture and
// coordinates while it is held down, and its popup menu and the Map menu
// open the dialog that changes it.
class UltimateArtifactView : public QObject {
public:
    UltimateArtifactView(EditorState& state, ComponentRegistry& controls, QWidget& window, PageFrame& frame,
                         MapPreview& preview);

    void GrailButtonMouseDown();
    void GrailButtonMouseUp();
    void UltimateArtifactClick();

    // The no-file state: no picture.
    void Reset();

private:
    template <class T>
    T& control(const char* name) const {
        return controls_.get<T>(QString::fromLatin1(name));
    }

    EditorState& state_;
    ComponentRegistry& controls_;
    QWidget& window_;
    PageFrame& frame_;
    MapPreview& preview_;
};

}  // namespace z2
