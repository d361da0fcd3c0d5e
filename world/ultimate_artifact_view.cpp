/*
 * Shows the ultimate artifact's picture and coordinates while a button is held, and opens the
 * dialog that changes it. The constructor hides both labels and connects the handlers. A press
 * reads the working copy in the shared editor state, so it shows whatever that holds at the time.
 * Press and release work as a pair through the coordinate label's text: the press extends it, and
 * the release puts back the bare prefix.
 */
#include "world/ultimate_artifact_view.h"

#include "editors/page_frame.h"
#include "platform/error_guard.h"
#include "platform/events.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/popup_menu.h"
#include "platform/prompter.h"
#include "platform/speed_button.h"
#include "platform/utf8_text.h"
#include "savegame/map/ultimate_artifact.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/messages.h"
#include "savegame/tables/ultimate_artifact_texts.h"
#include "world/change_ult_artifact_form.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace z2 {

namespace {
constexpr int GrailImageGap = 5;
}  // namespace

UltimateArtifactView::UltimateArtifactView(EditorState& state, ComponentRegistry& controls, QWidget& window,
                                           PageFrame& frame, MapPreview& preview)
    : state_(state), controls_(controls), window_(window), frame_(frame), preview_(preview) {
    auto& image = control<QLabel>("GrailImage");
    image.setScaledContents(true);
    setShowHint(image, true);
    image.hide();
    control<QLabel>("GrailCoord").hide();

    // Holding the button down shows the artifact; the right button opens the
    // menu instead.
    auto& grail = control<SpeedButton>("GrailButton");
    // The lambdas use this object's references, so the controls and state must outlive it.
    onHold(grail, this, [this] { GrailButtonMouseDown(); }, [this] { GrailButtonMouseUp(); });
    setPopupMenu(grail, &control<QMenu>("UltimateArtifactPopUpMenu"));
    for (const char* item : {"ChangeUltimateArtifactMenu", "ChangeUltimateArtifactPopUpMenu"})
        connectGuarded(&control<QAction>(item), &QAction::triggered, this, [this] { UltimateArtifactClick(); });
}

// The working copy is the header's artifact until the dialog confirms another.
void UltimateArtifactView::GrailButtonMouseDown() {
    const UltimateArtifact& shown = state_.UltimateArtifactWork;
    const int lang = state_.LangIndex;
    auto& coordinates = control<QLabel>("GrailCoord");
    auto& image = control<QLabel>("GrailImage");
    // The id selects the picture and the hint only after this check; without an artifact, neither
    // is looked up.
    if (HasUltimateArtifact(shown.id)) {
        image.setPixmap(imageList("ArtifactsImageList").picture(shown.id));
        // Appends to the prefix already in the label, so x 12 and y 34 add "(12;34)."; the release
        // must have removed the previous pair.
        coordinates.setText(coordinates.text() + QString("(%1;%2).").arg(shown.x).arg(shown.y));
        setHint(image, fromUtf8(text(ArtifactHints, lang, shown.id)));
        image.show();
    } else {
        coordinates.setText(fromUtf8(text(TxtDigged, lang)));
        image.hide();
    }
    // The label must take its new width before the picture is placed: at x 10 and width 90, the
    // picture moves to x 105.
    coordinates.adjustSize();
    image.move(coordinates.x() + coordinates.width() + GrailImageGap, image.y());
    coordinates.show();
}

void UltimateArtifactView::GrailButtonMouseUp() {
    control<QLabel>("GrailImage").hide();
    auto& coordinates = control<QLabel>("GrailCoord");
    coordinates.hide();
    // Also replaces the text set when there is no artifact, and picks up the current language.
    coordinates.setText(fromUtf8(text(TxtCoordinates, state_.LangIndex)));
}

void UltimateArtifactView::UltimateArtifactClick() {
    TChangeUltimateArtifactBox box(state_, frame_, preview_, window_);
    frame_.prompter().showModal(box);
}

void UltimateArtifactView::Reset() { control<QLabel>("GrailImage").setPixmap(QPixmap()); }

}  // namespace z2
