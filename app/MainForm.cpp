/*
 * Builds the main window in two stages and keeps its tabs, commands and language in step with the
 * loaded file. The constructor makes the frame, the Info page, the map preview and the ultimate
 * artifact view; the other pages are handed to the registry as a pending build, which buildPending
 * runs when they are needed. Controls are found by name in that registry, and the pages share one
 * EditorState. An empty openDialog_.FileName means that no file is loaded, and PrepareForm brings
 * the window back to a blank state before a save is read into it.
 */
#include "app/MainForm.h"
#include "app/ui_text.h"

#include "app/AboutForm.h"
#include "app/frame_texts.h"
#include "app/language_switch.h"
#include "app/window_tables.h"
#include "platform/default_locale.h"
#include "platform/deferred_build.h"
#include "platform/error_guard.h"
#include "platform/events.h"
#include "platform/hints.h"
#include "platform/last_error.h"
#include "platform/popup_menu.h"
#include "platform/speed_button.h"
#include "platform/tab_order.h"
#include "savegame/tables/messages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

namespace z2 {

namespace {

// The Map menu's reveals, each a submenu of one item per kingdom.
constexpr const char* MapRevealMenus[] = {"MakeAllWaterVisible", "MakeAllMapVisible", "MakeAllPuzzleVisible"};

}  // namespace

OpenFileRequest OpenDialogState::request() const {
    return {QString::fromUtf8(OpenDialogFilter), InitialDir, true};
}

// The order matters: handlers are connected to controls that buildWindow made, and FormCreate may
// already read a file named on the command line. DeferredBuild comes last, when the pending build
// has been registered.
TForm1::TForm1(EditorState& state, Prompter& prompter, const QList<QByteArray>& arguments)
    : state_(state), prompter_(prompter) {
    buildWindow();
    connectHandlers();
    FormCreate(arguments);
    centreOnDesktop();
    deferredBuild_ = std::make_unique<DeferredBuild>(components_, *this);
}

// The handler holds this window's pointer, so it must not outlive the window. A handler this
// window did not install is left alone.
TForm1::~TForm1() {
    if (appExceptionInstalled_) setErrorHandler({});
}

void TForm1::buildWindow() {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(DesignedCaption));
    // CustomizeWindowHint switches off the default buttons; with no maximize hint among the rest,
    // the window has no maximize button, in keeping with its fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget;
    client->setFixedSize(FormClientWidth, FormClientHeight);
    setCentralWidget(client);
    // The window takes its size from the fixed client widget plus the menu and bars around it, and
    // the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The frame and the page shown first; the others wait for buildOtherPages.
    for (auto rows : {FrameRows, InfoPageRows}) buildControls(components_, *this, rows);
    // baseCaption_ is still empty at this point; FormCreate fills it from the window title.
    infoPage_ = std::make_unique<InfoPage>(state_, components_, runTime_, *this, baseCaption_);
    mapPreview_ = std::make_unique<MapPreview>(state_, components_, *this);
    // Made after the map preview, which it is given. The members are declared in the same order,
    // so the view is also destroyed before the preview.
    ultimateArtifact_ = std::make_unique<UltimateArtifactView>(state_, components_, *this, *this, *mapPreview_);

    control<QToolButton>("OpenFileButton").setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    control<QToolButton>("SaveButton").setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    control<QToolButton>("SaveButton").setEnabled(false);
    for (const char* name : {"OpenFileButton", "SaveButton"}) setShowHint(control<QObject>(name), true);
    for (const char* name : {"RussianLanguageButton", "EnglishLanguageButton"}) {
        auto& button = control<SpeedButton>(name);
        button.setAutoRaise(true);
        button.setGroupIndex(7);
    }
    control<SpeedButton>("RussianLanguageButton").setChecked(true);
    setHint(control<QObject>("RussianLanguageButton"), QString::fromUtf8(HintRussianLanguage));

    control<QAction>("OpenMenu").setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    control<QAction>("SaveMenu").setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    control<QAction>("AboutMenu").setShortcut(QKeySequence(Qt::Key_F1));
    control<QAction>("SaveMenu").setEnabled(false);
    control<QAction>("CloseMenu").setEnabled(false);
    control<QAction>("RegExt").setCheckable(true);
    // Hidden until FormCreate finds a locale other than Russian.
    control<QAction>("LangHelp").setVisible(false);
    // Their items, one per kingdom, are made when a save is read.
    for (const char* name : MapRevealMenus) submenuOf(control<QAction>(name));
    enableMapCommands(false);

    orderTabChain(components_, *this);
}

// In the table order the pages had when all were built at start, so that the
// registry, the names and the Tab chain come out alike.
void TForm1::buildOtherPages() {
    // Off while controls are made and their texts set, as it is during a read; the value found
    // here is put back at the end.
    const bool editsEnabled = std::exchange(state_.EditsEnabled, false);
    for (auto rows : {HeroPageRows, ArtifactPageRows, SpellPageRows, ResourcesPageRows, CastlePageRows,
                      BarriersPageRows, SphinxPageRows, StatisticsPageRows})
        buildControls(components_, *this, rows);
    infoPage_->setUpOtherPages();
    // Page objects come after the rows above, whose controls they work on. The hero page must
    // precede the castle page, and both must precede the statistics page, which takes references
    // to them.
    heroPage_ = std::make_unique<HeroPage>(state_, components_, *this);
    resourcesPage_ = std::make_unique<ResourcesPage>(state_, components_, *this);
    personalityAndCheat_ = std::make_unique<PersonalityAndCheat>(state_, components_, *this);
    castlePage_ = std::make_unique<CastlePage>(state_, components_, *this, *heroPage_);
    mapReveal_ = std::make_unique<MapReveal>(state_, components_, *this);
    barriersPage_ = std::make_unique<BarriersPage>(state_, components_, runTime_, *this, *this);
    sphinxPage_ = std::make_unique<SphinxPage>(state_, components_, runTime_, *this);
    statisticsPage_ = std::make_unique<StatisticsPage>(state_, components_, runTime_, *heroPage_, *castlePage_);

    enableMapCommands(false);
    setPopupMenu(control<QWidget>("Art1"), &control<QMenu>("ArtPopupMenu"));
    // Until this line has run, ArtSlotPopup() returns null.
    artSlotPopup_ = popupMenu(control<QWidget>("Art1"));
    // The chain ordered in buildWindow knew only the frame and the Info page, so it is ordered
    // again with the new controls.
    orderTabChain(components_, *this);
    // No file can have been read while pages were pending: the no-file texts.
    LanguageSwitch(state_, components_, {}).Reapply();
    mapPreview_->Translate();
    state_.EditsEnabled = editsEnabled;
}

// Runs before the other pages exist, so a control named here has to come from the rows that
// buildWindow builds.
void TForm1::connectHandlers() {
    onTabChange(control<QTabWidget>("PageControl"), this, [this] { PageControlChange(); });
    onTabChange(control<QTabWidget>("PageControl1"), this, [this] { PageControl1Change(); });
    onTabChange(control<QTabWidget>("PageControl2"), this, [this] { PageControl2Change(); });
    onTabChange(control<QTabWidget>("PageControl3"), this, [this] { PageControl3Change(); });

    for (const char* name : {"RussianLanguageButton", "EnglishLanguageButton"}) {
        // The pointer is captured by value, as the loop variable is gone by the time of the click.
        // ChangeLanguage receives it as the sender that tells which language was asked for.
        auto* button = &control<QToolButton>(name);
        onClick(*button, this, [this, button] { ChangeLanguage(button); });
    }
    for (const char* name : {"RussianLangMenu", "EnglishLangMenu"}) {
        auto* item = &control<QAction>(name);
        connectGuarded(item, &QAction::triggered, this, [this, item] { ChangeLanguage(item); });
    }
    onClick(control<QToolButton>("OpenFileButton"), this, [this] { OpenFileButtonClick(); });
    connectGuarded(&control<QAction>("OpenMenu"), &QAction::triggered, this, [this] { OpenFileButtonClick(); });
    onClick(control<QToolButton>("SaveButton"), this, [this] { SaveData(); });
    connectGuarded(&control<QAction>("SaveMenu"), &QAction::triggered, this, [this] { SaveData(); });
    onClick(control<QToolButton>("MapViewButton"), this, [this] { mapPreview_->MapViewButtonClick(); });
    connectFileCommands();
    connectGuarded(&control<QAction>("RegExt"), &QAction::triggered, this, [this] { RegisterFileType(); });
    connectGuarded(&control<QAction>("AboutMenu"), &QAction::triggered, this, [this] { AboutMenuClick(); });
    connectGuarded(&control<QAction>("LangHelp"), &QAction::triggered, this, [this] { LangHelpClick(); });
}

void TForm1::FormCreate(const QList<QByteArray>& arguments) {
    // Taken before a file can change the title; PrepareForm and MenuCloseClick put this caption
    // back.
    baseCaption_ = windowTitle();
    // Qt paints every widget double-buffered already.
    setAcceptDrops(true);

    // Outside the Russian locale the window starts in English, and the language help and the
    // Russian button's hint become available.
    if (defaultLocaleId() == kRussianLocaleId) {
        ChangeLanguage(&control<QToolButton>("RussianLanguageButton"));
    } else {
        control<QAction>("LangHelp").setVisible(true);
        setShowHint(control<QObject>("RussianLanguageButton"), true);
        ChangeLanguage(&control<QToolButton>("EnglishLanguageButton"));
    }

    setHintHidePause(8000);
    // Only the start value: choosing a file in the open dialog replaces it with that file's
    // folder, while a dropped file or one from the command line leaves it.
    openDialog_.InitialDir = QDir::currentPath();
    showTab(control<QTabWidget>("PageControl"), control<QWidget>("CommonGameInfoTab"));
    readFileAssociation();

    // Registered after the ChangeLanguage call above, whose buildPending would otherwise build the
    // pages at once and undo the delay.
    components_.setPendingBuild([this] { buildOtherPages(); });
    if (!arguments.isEmpty()) {
        // Built before FileName is set, because buildOtherPages applies the texts for no file.
        // Only the first argument is opened.
        components_.buildPending();
        openDialog_.FileName = FilePath::fromNative(arguments.front());
        OpenFileProcedure();
        // Needed for a file that could not be opened: OpenFileProcedure installs the handler only
        // after the header has been read.
        installAppException();
    }
}

void TForm1::centreOnDesktop() {
    // Brings the window to its final size first, since rect() below must give the real centre.
    // Without a screen the window stays where it is.
    adjustSize();
    if (const QScreen* desktop = screen()) move(desktop->availableGeometry().center() - rect().center());
}

// May run again for each file opened; it then replaces the handler with an equal one. The flag
// tells the destructor to remove it.
void TForm1::installAppException() {
    setErrorHandler([this](const std::exception&) { AppException(); });
    appExceptionInstalled_ = true;
}

void TForm1::AppException() {
    // Saving is blocked before the message appears. The two save commands are hidden, not
    // disabled, because SetSaveButtonState could enable them again; MenuCloseClick shows them.
    state_.SaveBlocked = true;
    control<QToolButton>("SaveButton").hide();
    control<QAction>("SaveMenu").setVisible(false);
    prompter_.showError(fromUtf8(MsgCriticalError.in(state_.LangIndex)) + "\r\n\r\n" + lastErrorText());
}

void TForm1::ChangeLanguage(QObject* sender) {
    // The pages still to be built are switched with the others, not after them.
    components_.buildPending();
    // The file name is empty while no file is loaded, which selects the texts for that state.
    LanguageSwitch(state_, components_, openDialog_.FileName.text()).ChangeLanguage(sender);
    mapPreview_->Translate();
}

// Guards the outer tabs and sets the focus for the page shown. With no file loaded, a move to
// another tab is sent back to the Info page.
void TForm1::PageControlChange() {
    auto& pages = control<QTabWidget>("PageControl");
    auto& info = control<QWidget>("CommonGameInfoTab");
    if (openDialog_.FileName.isEmpty() && pages.currentWidget() != &info) showTab(pages, info);

    // Read after the guard, which may have changed the page.
    QWidget* current = pages.currentWidget();
    if (current == &info) {
        pages.setFocus();
    } else if (current == &control<QWidget>("CommonHeroInfoTab")) {
        // Each visit to the hero tab starts on the primary skills, whichever inner page was open
        // when it was left.
        showTab(control<QTabWidget>("PageControl2"), control<QWidget>("HeroPrimarySkillsTab"));
        control<QWidget>("HeroNameBox").setFocus();
    } else if (current == &control<QWidget>("CastleTab")) {
        showTab(control<QTabWidget>("PageControl3"), control<QWidget>("CastleBuildingsPage"));
        control<QWidget>("CastleNameBox").setFocus();
    } else if (current == &control<QWidget>("StatisticsTab")) {
        // The inner page has not changed, so its own handler would not run; it is called here to
        // place the focus.
        PageControl1Change();
    } else if (current == &control<QWidget>("SphinxInfoTab")) {
        control<QWidget>("SphinxContainer").setFocus();
    }
}

void TForm1::PageControl1Change() {
    QWidget* current = control<QTabWidget>("PageControl1").currentWidget();
    if (current == &control<QWidget>("StatisticsHeroTab"))
        control<QWidget>("ScrollBox1").setFocus();
    else if (current == &control<QWidget>("StatisticsCastleTab"))
        control<QWidget>("ScrollBox2").setFocus();
}

void TForm1::PageControl2Change() {
    auto& pages = control<QTabWidget>("PageControl2");
    auto& summary = control<QWidget>("HeroPrimarySkillsTab");
    auto& heroes = control<QComboBox>("HeroNameBox");
    // An index below 0 means that no hero is chosen, and then only the summary page can be shown.
    if (heroes.currentIndex() < 0 && pages.currentWidget() != &summary) showTab(pages, summary);
    if (pages.currentWidget() == &summary)
        heroes.setFocus();
    else
        pages.setFocus();
}

// Works like the hero tab guard: with no castle chosen the buildings page is the only one
// reachable. On pages other than the two named below the focus is left alone.
void TForm1::PageControl3Change() {
    auto& pages = control<QTabWidget>("PageControl3");
    auto& buildings = control<QWidget>("CastleBuildingsPage");
    if (control<QComboBox>("CastleNameBox").currentIndex() < 0) showTab(pages, buildings);
    QWidget* current = pages.currentWidget();
    if (current == &buildings)
        control<QWidget>("CastleNameBox").setFocus();
    else if (current == &control<QWidget>("GarrisonPage"))
        control<QWidget>("GroupBox2").setFocus();
}

void TForm1::SetSaveButtonState(bool enabled) {
    control<QToolButton>("SaveButton").setEnabled(enabled);
    control<QAction>("SaveMenu").setEnabled(enabled);
}

// Reaches only the submenu items that exist at the time of the call, so ReadZorvak2File calls it
// with true after the kingdom items are connected.
void TForm1::enableMapCommands(bool enabled) {
    control<QAction>("MapMenu").setEnabled(enabled);
    for (const char* name : MapRevealMenus) {
        auto& submenu = control<QAction>(name);
        submenu.setEnabled(enabled);
        for (QAction* item : submenuOf(submenu).actions()) item->setEnabled(enabled);
    }
    for (const char* name : {"ChangeUltimateArtifactMenu", "ChangeUltimateArtifactPopUpMenu"})
        control<QAction>(name).setEnabled(enabled);
    // The puzzle button comes back with the next kingdom chosen on the
    // resources page. Before that page is built there is none to disable:
    // buildOtherPages disables it.
    auto* puzzle = qobject_cast<QWidget*>(components_.find("ViewPuzzle"));
    if (!enabled && puzzle) {
        puzzle->setEnabled(false);
        setShowHint(*puzzle, false);
    }
}

// Clears what the previous save left in the window. It leaves FileName and the save stream alone,
// and its caller ReadZorvak2File has already switched EditsEnabled off.
void TForm1::PrepareForm() {
    // The page pointers are used directly below, without built(), and would be null if the pages
    // were still pending.
    components_.buildPending();
    setWindowTitle(baseCaption_);
    // Before the pages change: changing the shown page visits every control
    // on it, and the run-time ones are going anyway.
    DeleteAllDynamicComponentsStructures();
    showTab(control<QTabWidget>("PageControl"), control<QWidget>("CommonGameInfoTab"));
    showTab(control<QTabWidget>("PageControl1"), control<QWidget>("StatisticsHeroTab"));
    // Both tabs come back, however the previous save left them.
    setTabShown(control<QTabWidget>("PageControl"), control<QWidget>("BarriersInfoTab"), true);
    setTabShown(control<QTabWidget>("PageControl"), control<QWidget>("SphinxInfoTab"), true);
    enableMapCommands(false);
    control<QAction>("CloseMenu").setEnabled(false);
    control<QAction>("CloseMenu").setText(closeMenuCaption(state_.LangIndex, {}));

    infoPage_->Reset();
    ultimateArtifact_->Reset();
    mapPreview_->Free();
    resourcesPage_->Reset();
    heroPage_->Reset();
    castlePage_->Reset();
    sphinxPage_->Reset();

    // Castle page: every building box, dwelling box and tent/castle or guild
    // level button, found by its Tag.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const Component& c = components_.at(i);
        const int tag = tagOf(c.object);
        // Takes tags 101 to 199: a control tagged 100 or 200 is skipped.
        if (tag <= 100 || tag >= 200) continue;
        if (c.kind == Kind::CheckBox) {
            auto* box = qobject_cast<QCheckBox*>(c.object);
            box->setChecked(false);
            box->setEnabled(false);
        } else if (c.kind == Kind::RadioButton) {
            auto* button = qobject_cast<QRadioButton*>(c.object);
            // Qt ignores setChecked(false) on the checked button of an exclusive group, so the way
            // used for the check boxes would leave the old choice standing.
            uncheck(*button);
            button->setEnabled(false);
            clearHint(*button);
        }
    }

    statisticsPage_->Reset();

    state_.BarrierFound.fill(false);
    state_.SphinxFound = false;
    SetSaveButtonState(false);
    // Comes after the resets, so that a change mark set by one of them is cleared too and no
    // question about saving follows.
    state_.Modified.clearAll();
}

void TForm1::AboutMenuClick() {
    // Made anew for each call, so it takes the language in use now. It lives on the stack and is
    // gone once showModal returns.
    TAboutBox box(*this, state_.LangIndex);
    prompter_.showModal(box);
}

void TForm1::LangHelpClick() {
    TLangHelp help(*this);
    prompter_.showModal(help);
}

void TForm1::DeleteAllDynamicComponentsStructures() {
    runTime_.freeAll(components_);
    // Holds the hero behind each item of the tavern selector, so it is emptied together with the
    // run-time controls and no index of the old save remains.
    state_.TavernBoxIndex.clear();
}

}  // namespace z2
