#pragma once

#include "savegame/editing/editor_state.h"
#include "app/info_page.h"
#include "platform/run_time_controls.h"
#include "app/save_prompt.h"
#include "editors/castle_page.h"
#include "editors/hero_page.h"
#include "editors/page_frame.h"
#include "editors/personality_and_cheat.h"
#include "editors/resources_page.h"
#include "platform/component_registry.h"
#include "platform/deferred_build.h"
#include "platform/file_path.h"
#include "platform/prompter.h"
#include "world/barriers_page.h"
#include "world/map_preview.h"
#include "world/map_reveal.h"
#include "world/sphinx_page.h"
#include "world/statistics_page.h"
#include "world/ultimate_artifact_view.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class QMenu;

namespace z2 {

// The open dialog's settings. Its file name marks the loaded file: empty while
// no file is loaded.
struct OpenDialogState {
    FilePath FileName;
    QString InitialDir;

    // What the dialog is shown with: the save files of both editions, hidden files listed.
    OpenFileRequest request() const;
};

// The main window frame: toolbar, main menu, page controls, the start-up
// sequence, the application-wide error handler, the tab guards and the reset
// to the no-file state. Pages receive its state and registry.
class TForm1 : public QMainWindow, public PageFrame {
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence; arguments are the
    // command-line arguments after the program name, as the bytes given.
    TForm1(EditorState& state, Prompter& prompter, const QList<QByteArray>& arguments);
    ~TForm1() override;

    ComponentRegistry& components() { return components_; }
    EditorState& state() { return state_; }
    RunTimeControls& runTime() { return runTime_; }
    InfoPage& infoPage() { return built(infoPage_); }
    HeroPage& heroPage() { return built(heroPage_); }
    ResourcesPage& resourcesPage() { return built(resourcesPage_); }
    CastlePage& castlePage() { return built(castlePage_); }
    MapReveal& mapReveal() { return built(mapReveal_); }
    BarriersPage& barriersPage() { return built(barriersPage_); }
    SphinxPage& sphinxPage() { return built(sphinxPage_); }
    MapPreview& mapPreview() { return built(mapPreview_); }
    UltimateArtifactView& ultimateArtifact() { return built(ultimateArtifact_); }
    StatisticsPage& statisticsPage() { return built(statisticsPage_); }
    OpenDialogState& OpenDialog() { return openDialog_; }
    const QString& BaseCaption() const { return baseCaption_; }
    QMenu* ArtSlotPopup() const override { return artSlotPopup_; }

    void ChangeLanguage(QObject* sender);
    void AppException();
    void PageControlChange();
    void PageControl1Change();
    void PageControl2Change();
    void PageControl3Change();

    void PrepareForm();
    void DeleteAllDynamicComponentsStructures();
    void SetSaveButtonState(bool enabled) override;
    bool saveChanges() override;
    Prompter& prompter() override { return prompter_; }

    // The file commands (file_commands.cpp): open, read, save, close, exit, drop.
    void OpenFileButtonClick();
    void OpenFileProcedure();
    void ReadZorvak2File();
    void SaveData();
    void MenuCloseClick();
    void FormCloseQuery(bool& CanClose);
    void ExitMenuClick();
    void WMDropFiles(const QList<QByteArray>& droppedFiles);

    // The file association (association_commands.cpp): RegExt registers the
    // program for the four save types, or removes that registration.
    void RegisterFileType();
    // The Help menu's windows, shown modally.
    void AboutMenuClick();
    void LangHelpClick();
    // Full path of the last file read successfully; empty while there is none.
    const FilePath& LastFileName() const { return lastFileName_; }

private:
    // A page, built first when it is still pending.
    template <class Page>
    Page& built(std::unique_ptr<Page>& page) {
        components_.buildPending();
        return *page;
    }
    void buildWindow();
    // The pages other than Info, built after the first paint or when first needed.
    void buildOtherPages();
    void connectHandlers();
    void FormCreate(const QList<QByteArray>& arguments);
    void centreOnDesktop();
    void installAppException();
    void connectFileCommands();
    // Ticks RegExt when all four save types open with this program file.
    void readFileAssociation();
    // Asks "Save changes?" when the command's rule says so; false: the command stops.
    bool FileLevelPrompt(FileCommand command);
    // The commands that change the map or the ultimate artifact act on the
    // save file held: while none is, each of them is disabled, not only their
    // menu, so that no trigger of any kind reaches them.
    void enableMapCommands(bool enabled);

    template <class T>
    T& control(const char* name) const {
        return components_.get<T>(QString::fromLatin1(name));
    }

    EditorState& state_;
    Prompter& prompter_;
    ComponentRegistry components_;
    RunTimeControls runTime_;
    std::unique_ptr<InfoPage> infoPage_;
    std::unique_ptr<HeroPage> heroPage_;
    std::unique_ptr<ResourcesPage> resourcesPage_;
    std::unique_ptr<PersonalityAndCheat> personalityAndCheat_;
    std::unique_ptr<CastlePage> castlePage_;
    std::unique_ptr<MapReveal> mapReveal_;
    std::unique_ptr<BarriersPage> barriersPage_;
    std::unique_ptr<SphinxPage> sphinxPage_;
    std::unique_ptr<MapPreview> mapPreview_;
    std::unique_ptr<UltimateArtifactView> ultimateArtifact_;
    std::unique_ptr<StatisticsPage> statisticsPage_;
    OpenDialogState openDialog_;
    QString baseCaption_;
    QMenu* artSlotPopup_ = nullptr;
    bool appExceptionInstalled_ = false;
    FilePath lastFileName_;
    std::unique_ptr<DeferredBuild> deferredBuild_;
};

}  // namespace z2
