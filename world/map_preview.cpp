#include "world/map_preview.h"

#include "platform/speed_button.h"

#include <QEvent>

namespace z2 {

MapPreview::MapPreview(EditorState& state, ComponentRegistry& controls, QWidget& window)
    : state_(state), controls_(controls), window_(window) {
    window_.installEventFilter(this);
}

MapPreview::~MapPreview() { delete form_; }

void MapPreview::MapViewButtonClick() {
    auto& button = controls_.get<SpeedButton>("MapViewButton");
    if (!button.isChecked()) {
        delete form_;
        return;
    }
    delete form_;
    try {
        form_ = new TMapViewForm(state_, window_, [this] { FormClosed(); });
    } catch (...) {
        button.setChecked(false);
        throw;
    }
    WMWindowPosChanged();
    form_->show();
}

void MapPreview::Free() {
    delete form_;
    controls_.get<SpeedButton>("MapViewButton").setChecked(false);
}

void MapPreview::Translate() {
    if (form_) form_->Translate();
}

void MapPreview::ShowUltimateArtifact(const UltimateArtifact& work) {
    if (form_) form_->ShowUltimateArtifact(work);
}

bool MapPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        WMWindowPosChanged();
    return false;
}

// The preview's left edge at the main window's right edge, the tops level;
// both counted with the window frames.
void MapPreview::WMWindowPosChanged() {
    if (!form_) return;
    const QRect main = window_.frameGeometry();
    form_->move(main.x() + main.width(), main.y());
}

// The user closed the preview: its button goes up without a click, and the
// window goes once its closing is over.
void MapPreview::FormClosed() {
    controls_.get<SpeedButton>("MapViewButton").setChecked(false);
    form_->deleteLater();
    form_ = nullptr;
}

}  // namespace z2
