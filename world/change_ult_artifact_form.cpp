/*
 * Lets the user pick the ultimate artifact from a short or a full list and set its coordinates,
 * starting from the values last accepted. The current choice is held in choice_, which the list
 * and check box handlers replace through the savegame functions before the controls follow. The
 * editor state stays untouched until OK, which passes a confirmed result to the working copy, the
 * preview and the accepted copy, and marks the save as changed. Cancel puts the accepted copy back
 * into the working copy.
 */
#include "world/change_ult_artifact_form.h"

#include "editors/page_frame.h"
#include "editors/picture_lists.h"
#include "platform/events.h"
#include "platform/hints.h"
#include "platform/image_list.h"
#include "platform/spin_edit.h"
#include "platform/utf8_text.h"
#include "savegame/layout.h"
#include "savegame/tables/artifact_hints.h"
#include "savegame/tables/ultimate_artifact_texts.h"
#include "world/map_preview.h"
#include "world/window_tables.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace z2 {

namespace {

constexpr QSize ClientArea{265, 315};
constexpr int ArtifactItemHeight = 64;
constexpr int CoordinateDigits = 3;

}  // namespace

TChangeUltimateArtifactBox::TChangeUltimateArtifactBox(EditorState& state, PageFrame& frame, MapPreview& preview,
                                                       QWidget& owner)
    : QDialog(&owner), state_(state), frame_(frame), preview_(preview) {
    setObjectName("ChangeUltimateArtifactBox");
    buildControls(components_, *this, ChangeUltArtifactRows);
    const int lang = state_.LangIndex;
    setWindowTitle(fromUtf8(text(CaptionChangeUltArtifact, lang)));
    control<QCheckBox>("ShowAllArtifactsCheckBox").setText(fromUtf8(text(CaptionShowAllArtifacts, lang)));
    control<QGroupBox>("UltimateArtifactCoordinates").setTitle(fromUtf8(text(CaptionUltArtifactCoords, lang)));
    auto& warning = control<QLabel>("UnaccessibleString");
    warning.setText(fromUtf8(text(MsgUltArtifactUnreachable, lang)));
    warning.setWordWrap(true);
    warning.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warning.hide();
    auto& warningImage = control<QLabel>("Image1");
    warningImage.setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    warningImage.hide();
    auto& artifacts = control<PictureComboBox>("Artifacts");
    designPictureList(artifacts, imageList("ArtifactsImageList"), ArtifactItemHeight);
    ignoreTypedCharacters(artifacts);
    control<QPushButton>("OKBtn").setDefault(true);

    // The limits come from the map's own width and height. They are kept in a member because OK
    // passes them on again with the coordinates entered.
    const UltimateArtifactDialogStart start =
        StartUltimateArtifactDialog(state_.UltimateArtifactAccepted, state_.Game.image.get(MapWidth),
                                    state_.Game.image.get(MapHeight));
    limits_ = start.limits;
    const struct {
        const char* name;
        int max;
        int value;
    } coordinates[] = {{"UltimateArtifactX", limits_.maxX, start.x}, {"UltimateArtifactY", limits_.maxY, start.y}};
    // Filled before their change handler is connected, so that filling them shows no warning.
    for (const auto& c : coordinates) {
        auto& spin = control<SpinEdit>(c.name);
        spin.setMinValue(limits_.min);
        spin.setMaxValue(c.max);
        spin.setMaxLength(CoordinateDigits);
        spin.setValue(c.value);
        connectGuarded(&spin, &SpinEdit::changed, this, [this] { UltimateArtifactCoordChange(); });
    }
    // The items must exist before showChoice selects one of them by index. Both calls come before
    // the user handlers are connected.
    fillList(start.choice.fullList);
    showChoice(start.choice);

    onUserChoice(artifacts, this, [this](int item) { ArtifactsChange(item); });
    onCheckedChange(control<QCheckBox>("ShowAllArtifactsCheckBox"), this, [this] { ShowAllArtifactsCheckBoxClick(); });
    // The dialog closes with accept() even when OKBtnClick returns early without storing anything;
    // only an exception keeps accept() from being reached.
    onClick(control<QPushButton>("OKBtn"), this, [this] {
        OKBtnClick();
        accept();
    });
    onClick(control<QPushButton>("CancelBtn"), this, [this] {
        CancelBtnClick();
        reject();
    });

    setFixedSize(ClientArea);
    // The size must be fixed first, since rect() supplies the half size to subtract. At 265 by 315
    // its centre is (132, 157), so an owner centred on (500, 400) puts the dialog at (368, 243).
    move(owner.frameGeometry().center() - rect().center());
}

void TChangeUltimateArtifactBox::fillList(bool fullList) {
    auto& artifacts = control<PictureComboBox>("Artifacts");
    artifacts.clear();
    // The items carry no text; what counts is how many there are, as an item is known by its
    // index.
    for (int i = 0; i < (fullList ? FullArtifactListSize : ShortArtifactListSize); ++i) artifacts.addItem(QString());
    // When the user's own click led here the box already has this state, so setting it again emits
    // no toggle and does not start another refill.
    control<QCheckBox>("ShowAllArtifactsCheckBox").setChecked(fullList);
}

// The list shows the choice's item, with the artifact's hint and its
// coordinates while it is an artifact.
void TChangeUltimateArtifactBox::showChoice(const ArtifactChoice& choice) {
    choice_ = choice;
    auto& artifacts = control<PictureComboBox>("Artifacts");
    artifacts.setCurrentIndex(choice.item);
    const bool artifact = choice.coordinatesShown;
    // The item index is also the index into the hint table, so item 5 takes hint 5. The table is
    // read only while the item is an artifact, because the conditional evaluates just one side.
    setHint(artifacts, artifact ? fromUtf8(text(ArtifactHints, state_.LangIndex, static_cast<std::size_t>(choice.item)))
                                : QString());
    setShowHint(artifacts, artifact);
    control<QWidget>("UltimateArtifactCoordinates").setVisible(artifact);
}

void TChangeUltimateArtifactBox::ArtifactsChange(int item) { showChoice(ChooseArtifactItem(choice_, item)); }

// The hint and the coordinates stay as they were.
void TChangeUltimateArtifactBox::ShowAllArtifactsCheckBoxClick() {
    const bool fullList = control<QCheckBox>("ShowAllArtifactsCheckBox").isChecked();
    // The new choice is worked out from the old one before the refill, which empties the list and
    // loses its selection. The index is therefore set again afterwards, from the item the new
    // choice holds, which need not be the old number.
    choice_ = ChangeArtifactList(choice_, fullList);
    fillList(fullList);
    control<PictureComboBox>("Artifacts").setCurrentIndex(choice_.item);
}

// Once shown, the warning stays until the dialog closes.
void TChangeUltimateArtifactBox::UltimateArtifactCoordChange() {
    control<QWidget>("UnaccessibleString").show();
    control<QWidget>("Image1").show();
}

void TChangeUltimateArtifactBox::OKBtnClick() {
    const auto confirmed =
        ConfirmUltimateArtifact(control<PictureComboBox>("Artifacts").currentIndex(),
                                control<SpinEdit>("UltimateArtifactX").value(),
                                control<SpinEdit>("UltimateArtifactY").value(), limits_, state_.UltimateArtifactAccepted);
    // Without a confirmed result the working copy, the preview, the accepted copy and the save
    // button all stay as they were.
    if (!confirmed) return;
    state_.UltimateArtifactWork = *confirmed;
    // The preview is told before the accepted copy changes, so an exception from it leaves that
    // copy and the changed mark as they were.
    preview_.ShowUltimateArtifact(*confirmed);
    state_.UltimateArtifactAccepted = *confirmed;
    state_.Modified.UltimateArtifactChanged = true;
    frame_.SetSaveButtonState(true);
}

// The picks and coordinates live in the dialog's own controls and choice_ until OK, so there is
// nothing else to undo here.
void TChangeUltimateArtifactBox::CancelBtnClick() { state_.UltimateArtifactWork = state_.UltimateArtifactAccepted; }

}  // namespace z2
