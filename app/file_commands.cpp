// The main window's file commands: opening and reading a save, saving it into
// the same file, File, Close, closing the window, Exit and dropped files.
#include "app/MainForm.h"
#include "app/ui_text.h"

#include "platform/error_guard.h"
#include "platform/events.h"
#include "platform/hints.h"
#include "platform/tab_order.h"
#include "platform/window_messages.h"
#include "savegame/editing/save_edits.h"
#include "savegame/tables/messages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTabWidget>
#include <QToolButton>

namespace z2 {

namespace {

QString local(const EditorError& error, int lang) { return QString::fromStdString(error.text(lang)); }

// Keeps the hint in step with the enabled state, so a disabled control shows none.
void enableWithHint(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
    setShowHint(control, enabled);
}

}  // namespace

// Exit and the window's own close query both end in FormCloseQuery, so they share one prompt and
// one teardown.
void TForm1::connectFileCommands() {
    connectGuarded(&control<QAction>("CloseMenu"), &QAction::triggered, this, [this] { MenuCloseClick(); });
    connectGuarded(&control<QAction>("ExitMenu"), &QAction::triggered, this, [this] { ExitMenuClick(); });
    onCloseQuery(*this, [this](bool& canClose) { FormCloseQuery(canClose); });
    onFilesDropped(*this, [this](const QList<QByteArray>& files) { WMDropFiles(files); });
}

// True means the command may go on: there was nothing to ask, the answer was No, or it was Yes and
// the save succeeded. Callers ask before they release or clear anything and return at once on
// false.
bool TForm1::FileLevelPrompt(FileCommand command) {
    if (!SavePromptAsked(command, state_.Modified, state_.SaveBlocked)) return true;
    switch (prompter_.askYesNoCancel(fromUtf8(text(MsgSaveChanges, state_.LangIndex)))) {
    case Answer::Yes:
        // A save that failed stops the command, so the edits are not lost with the file.
        return saveChanges();
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

void TForm1::OpenFileButtonClick() {
    if (!FileLevelPrompt(FileCommand::Open)) return;
    const QString chosen = prompter_.chooseOpenFile(openDialog_.request());
    if (chosen.isEmpty()) return;
    // Set before the name is checked, so the folder is remembered even when the name is then
    // refused.
    openDialog_.InitialDir = QFileInfo(chosen).absolutePath();
    try {
        openDialog_.FileName = FilePath::fromText(chosen);
    } catch (const ReadError& error) {
        // Refused before anything is released: the loaded file stays.
        prompter_.showError(local(error, state_.LangIndex));
        return;
    }
    OpenFileProcedure();
}

void TForm1::OpenFileProcedure() {
    state_.SaveStream.release();
    try {
        state_.SaveStream.open(openDialog_.FileName.native().toStdString());
        state_.Game.readFileHeader(state_.SaveStream);
    } catch (const ReadError& error) {
        state_.SaveStream.release();
        // The pages keep showing the previous save, but no change of the map
        // can reach a file any more.
        enableMapCommands(false);
        prompter_.showError(local(error, state_.LangIndex));
        state_.SaveBlocked = true;
        openDialog_.FileName = lastFileName_;
        return;
    }

    installAppException();
    try {
        ReadZorvak2File();
    } catch (...) {
        // The reader stops where it stands; the handler just installed blocks saving.
        routeCurrentException();
        return;
    }
    state_.SaveBlocked = false;
    lastFileName_ = openDialog_.FileName;
}

void TForm1::ReadZorvak2File() {
    state_.EditsEnabled = false;
    PrepareForm();
    state_.ResColorTag = 0;

    if (state_.Game.read(state_.SaveStream) == SaveKind::NotASave) {
        prompter_.showError(fromUtf8(text(MsgNotASaveFile, state_.LangIndex)));
        openDialog_.FileName.clear();
        state_.SaveStream.release();
        return;
    }
    // What a save compares the file with should another program change only
    // its times or links meanwhile.
    state_.SaveStream.rememberContent();

    state_.ObeliskVisits.load(state_.Game.image);
    infoPage_->Fill(openDialog_.FileName.text());
    infoPage_->FillTeamsColors();
    for (QToolButton* button : runTime_.ResColorButtons)
        if (button) resourcesPage_->connectKingdomButton(*button);
    statisticsPage_->connectTeamButtons();
    mapReveal_->connectKingdomItems();
    heroPage_->FillHeroBoxWithHeronames();
    castlePage_->FindAllCastles();
    infoPage_->ReadDate();
    barriersPage_->FindBarrierPasswords();
    sphinxPage_->FindSphinxRiddles();
    // The controls made for this save join the Tab order in their places.
    orderTabChain(components_, *this);

    enableMapCommands(true);
    enableWithHint(control<QWidget>("MapViewButton"), true);
    state_.EditsEnabled = true;
    // Always from the new save, also when it has no ultimate artifact, so that
    // no value of the previous file can be written into this one.
    state_.UltimateArtifactWork = UltimateArtifact::readFrom(state_.Game.image);
    state_.UltimateArtifactAccepted = state_.UltimateArtifactWork;
    enableWithHint(control<QWidget>("GrailButton"), true);
    enableWithHint(control<QWidget>("CheaterBox"), true);

    auto& closeMenu = control<QAction>("CloseMenu");
    closeMenu.setEnabled(true);
    closeMenu.setText(closeMenuCaption(state_.LangIndex, openDialog_.FileName.text()));
}

// Drops the result for callers that need no outcome; FileLevelPrompt calls saveChanges itself
// because it must know whether the save worked.
void TForm1::SaveData() { saveChanges(); }

// Collects the control values at the moment of saving. A WriteError is shown and returned as
// false; other exceptions pass to the caller.
bool TForm1::saveChanges() {
    SaveControls controls;
    controls.hero = heroPage_->ControlValues();
    controls.resources = resourcesPage_->ControlValues();
    controls.cheatBoxChecked = control<QCheckBox>("CheaterBox").isChecked();
    try {
        // The file bytes are assembled only when SaveEdits runs the callback, so they hold
        // whatever it has put into the image by then.
        SaveEdits(state_, controls, state_.Game.image,
                  [this] { state_.SaveStream.rewrite(state_.Game.assemble()); });
    } catch (const WriteError& error) {
        prompter_.showError(local(error, state_.LangIndex));
        // The button stays on after a failed write, so the user can try again.
        SetSaveButtonState(true);
        return false;
    }
    SetSaveButtonState(false);
    return true;
}

void TForm1::MenuCloseClick() {
    if (!FileLevelPrompt(FileCommand::Close)) return;
    state_.SaveStream.release();
    auto& closeMenu = control<QAction>("CloseMenu");
    closeMenu.setEnabled(false);
    closeMenu.setText(closeMenuCaption(state_.LangIndex, {}));
    enableMapCommands(false);
    state_.ResColorTag = 0;
    mapPreview_->Free();
    enableWithHint(control<QWidget>("MapViewButton"), false);
    infoPage_->ResetOnClose();
    castlePage_->ResetOnClose();

    openDialog_.FileName.clear();
    setWindowTitle(baseCaption_);
    lastFileName_.clear();
    auto& pages = control<QTabWidget>("PageControl");
    showTab(pages, control<QWidget>("CommonGameInfoTab"));
    setTabShown(pages, control<QWidget>("BarriersInfoTab"), true);
    setTabShown(pages, control<QWidget>("SphinxInfoTab"), true);
    control<QComboBox>("CastleNameBox").setCurrentIndex(-1);
    state_.Modified.clearAll();
    DeleteAllDynamicComponentsStructures();
    control<QToolButton>("SaveButton").show();
    control<QAction>("SaveMenu").setVisible(true);
    SetSaveButtonState(false);
}

void TForm1::FormCloseQuery(bool& CanClose) {
    // Closing the window frees what the pages made: they must stand.
    components_.buildPending();
    if (!FileLevelPrompt(FileCommand::CloseWindow)) {
        CanClose = false;
        return;
    }
    CanClose = true;
    mapPreview_->Free();
    hide();
    state_.Game.close();
    state_.HeroBoxIndex = {};
    state_.SaveStream.release();
    DeleteAllDynamicComponentsStructures();
}

void TForm1::ExitMenuClick() {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) return;
    // The event loop ends only after this handler returns, so drops are turned off to keep one
    // from starting a read on the torn-down window.
    setAcceptDrops(false);
    // exit, not quit: quit would ask the window's close query a second time.
    QCoreApplication::exit(0);
}

// Opens only the first file of a drop and ignores the others. The open dialog's InitialDir stays
// as it was.
void TForm1::WMDropFiles(const QList<QByteArray>& droppedFiles) {
    if (droppedFiles.isEmpty()) return;
    if (!FileLevelPrompt(FileCommand::Drop)) return;
    openDialog_.FileName = FilePath::fromNative(droppedFiles.front());
    OpenFileProcedure();
}

}  // namespace z2
