#pragma once

#include "platform/component_registry.h"
#include "savegame/editing/editor_state.h"
#include "savegame/map/ultimate_artifact.h"

#include <QDialog>

namespace z2 {

class MapPreview;
class PageFrame;

// The dialog that chooses the ultimate artifact and its coordinates. It edits
// the working copy only when the user confirms with OK; the map preview, when
// open, follows. It lives only while it is shown.
class TChangeUltimateArtifactBox : public QDialog {
public:
    // Builds the dialog over `owner` from the artifact as last confirmed (FormCreate).
    TChangeUltimateArtifactBox(EditorState& state, PageFrame& frame, MapPreview& preview, QWidget& owner);

    void OKBtnClick();
    void CancelBtnClick();
    void ArtifactsChange(int item);
    void ShowAllArtifactsCheckBoxClick();
    void UltimateArtifactCoordChange();

    ComponentRegistry& components() { return components_; }

private:
    void showChoice(const ArtifactChoice& choice);
    void fillList(bool fullList);

    template <class T>
    T& control(const char* name) const {
        return components_.get<T>(QString::fromLatin1(name));
    }

    EditorState& state_;
    PageFrame& frame_;
    MapPreview& preview_;
    ComponentRegistry components_;
    CoordinateLimits limits_;
    ArtifactChoice choice_;
};

}  // namespace z2
