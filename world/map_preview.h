#pragma once

#include "platform/component_registry.h"
#include "savegame/editing/editor_state.h"
#include "world/map_view.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace z2 {

// The map preview window of the main window: opened and closed by the Info
// page's MapViewButton, docked to the main window's right edge, and reached
// by the language switch and the ultimate artifact's dialog while it is open.
class MapPreview : public QObject {
public:
    MapPreview(EditorState& state, ComponentRegistry& controls, QWidget& window);
    ~MapPreview() override;

    // Opens a new preview when the button went down, destroys it when it went
    // up. A preview that cannot be made releases the button again.
    void MapViewButtonClick();

    // The open preview, or nullptr.
    TMapViewForm* MapViewForm() const { return form_; }

    // Destroys the preview, if one is open, and releases its button.
    void Free();

    // For the language switch and the ultimate artifact's dialog; nothing
    // happens while no preview is open.
    void Translate();
    void ShowUltimateArtifact(const UltimateArtifact& work);

protected:
    // Keeps the preview docked as the main window moves or changes its size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WMWindowPosChanged();
    void FormClosed();

    EditorState& state_;
    ComponentRegistry& controls_;
    QWidget& window_;
    QPointer<TMapViewForm> form_;
};

}  // namespace z2
