#pragma once

#include "platform/component_registry.h"
#include "savegame/editing/editor_state.h"
#include "savegame/map/map_markers.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;

namespace z2 {

class SpeedButton;

// The map preview: the whole map of the loaded save as one coloured cell per
// tile, with markers for the heroes in play, the castles and the ultimate
// artifact that its three buttons show and hide. It reads the save as loaded
// or last saved, the ultimate artifact from its working copy, and never
// writes. Every window is built afresh from the current data.
class TMapViewForm : public QWidget {
public:
    // Builds the window for `owner`, not yet shown (FormCreate). A damaged hero
    // or castle record is a RangeError, and no window is made. `formClosed`
    // runs when the user closes the window; it must see that the window is
    // destroyed later, never from inside its own close.
    TMapViewForm(const EditorState& state, QWidget& owner, std::function<void()> formClosed);

    // Puts the window's texts into the current language.
    void Translate();

    void ShowOnMap(QObject* sender);
    void DrawObjectOnMap(const QAbstractButton& button, bool show);

    // The ultimate artifact as its dialog confirmed it: its marker moved and
    // named and its button enabled, or, for none, the button released and
    // disabled and the marker hidden.
    void ShowUltimateArtifact(const UltimateArtifact& work);

    int MapCellSize() const { return cell_; }
    ComponentRegistry& components() { return components_; }

protected:
    void closeEvent(QCloseEvent* event) override;  // FormClose

private:
    void drawLegend();
    void drawMap();
    QLabel* addMarker(const QString& name, const QPixmap& picture, QPoint place, const QString& hint);
    void addMarkers(const std::vector<MapMarker>& markers, const char* pictures, const char* prefix,
                    std::vector<QLabel*>& marks);
    QPoint onMap(int left, int top) const;
    void placeGrailMark(const UltimateArtifact& work);
    void setGrailHints(const UltimateArtifact& work, bool nameMarker);

    template <class T>
    T& control(const char* name) const {
        return components_.get<T>(QString::fromLatin1(name));
    }

    const EditorState& state_;
    std::function<void()> formClosed_;
    ComponentRegistry components_;
    int cell_ = 0;
    std::vector<QLabel*> MapHeroMarks;
    std::vector<QLabel*> MapCastleMarks;
    QLabel* MapGrailMark = nullptr;
};

}  // namespace z2
