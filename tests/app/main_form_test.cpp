/*
 * Starts the main window under different locales and command lines and checks the language, menus,
 * hints and title it comes up with, then how it treats unexpected errors. Tests hand an error to
 * routeError, which passes it to the handler the window works with. The outcome depends on what
 * came before: until a file open has been tried the error is merely shown, and afterwards it also
 * blocks and hides Save. Messages land in the scripted prompter, where the tests read them back.
 */
#include "form_fixture.h"

#include "platform/hints.h"
#include "platform/last_error.h"
#include "savegame/errors.h"

#include <QAction>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cerrno>

namespace z2 {
namespace {

struct LocaleCase {
    QLocale locale;
    // 0 goes with Russian and 1 with English.
    int langIndex;
    bool russianActive;
};

class StartUp : public FormTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(StartUp, ChoosesTheLanguageFromTheSystemLocale) {
    const LocaleCase& c = GetParam();
    start(c.locale);
    EXPECT_EQ(state.LangIndex, c.langIndex);
    EXPECT_EQ(control<QToolButton>("RussianLanguageButton").isChecked(), c.russianActive);
    EXPECT_EQ(control<QToolButton>("EnglishLanguageButton").isChecked(), !c.russianActive);
    // The language help is offered when Russian is not the active language, which is also when the
    // Russian button shows its hint pointing to that menu.
    EXPECT_EQ(control<QAction>("LangHelp").isVisible(), !c.russianActive);
    EXPECT_EQ(showsHint(control<QObject>("RussianLanguageButton")), !c.russianActive);
    // The hint's text is there under every locale; whether it is shown is a separate setting,
    // checked in the line before.
    EXPECT_EQ(hint(control<QObject>("RussianLanguageButton")), "Use \"Help\\Lang help\" menu to tune Russian");
    EXPECT_FALSE(showsHint(control<QObject>("EnglishLanguageButton")));
    // The button and the menu item of a language carry the same tag: 1 for the active language, 0
    // for the other.
    for (const char* name : {"RussianLanguageButton", "RussianLangMenu"})
        EXPECT_EQ(tagOf(&control<QObject>(name)), c.russianActive ? 1 : 0) << name;
    for (const char* name : {"EnglishLanguageButton", "EnglishLangMenu"})
        EXPECT_EQ(tagOf(&control<QObject>(name)), c.russianActive ? 0 : 1) << name;
}

// Language and country must both match for Russian to be chosen. Russian in Ukraine and Ukrainian
// in Russia each match in one part and come up in English.
INSTANTIATE_TEST_SUITE_P(Locales, StartUp,
                         ::testing::Values(LocaleCase{QLocale(QLocale::Russian, QLocale::Russia), 0, true},
                                           LocaleCase{QLocale(QLocale::English, QLocale::UnitedStates), 1, false},
                                           LocaleCase{QLocale(QLocale::Russian, QLocale::Ukraine), 1, false},
                                           LocaleCase{QLocale(QLocale::Ukrainian, QLocale::Russia), 1, false}));

// A plain TEST_F on a parameterised fixture: it runs once, under the default Russian locale of
// start(), and must not call GetParam().
TEST_F(StartUp, ShowsTheFixedFrameOnTheInfoTabWithNoFile) {
    TForm1& window = start();
    EXPECT_EQ(window.windowTitle(), "Zorvak II Save Editor 2.8.6");
    EXPECT_EQ(window.BaseCaption(), "Zorvak II Save Editor 2.8.6");
    // With this constraint the layout dictates the window's size, so the user cannot drag it
    // larger or smaller.
    EXPECT_EQ(window.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.acceptDrops());
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget(), &control<QWidget>("CommonGameInfoTab"));
    EXPECT_FALSE(control<QToolButton>("SaveButton").isEnabled());
    EXPECT_TRUE(window.OpenDialog().FileName.isEmpty());
    const OpenFileRequest dialog = window.OpenDialog().request();
    // No file has been opened yet, so the dialog begins in the current directory.
    EXPECT_EQ(dialog.initialFolder, QDir::currentPath());
    EXPECT_EQ(dialog.filter,
              "All Zorvak2 game save files|*.gm1;*.gmc;*.gx1;*.gxc|Zorvak2: Orlimund|*.gx1|Zorvak2: Vantreth|*.gm1|"
              "Zorvak2: Orlimund Campaign|*.gxc|Zorvak2: Vantreth Campaign|*.gmc");
    EXPECT_TRUE(dialog.listHiddenFiles);
    EXPECT_EQ(window.ArtSlotPopup(), &control<QMenu>("ArtPopupMenu"));
    EXPECT_EQ(hintHidePause(), 8000);
    EXPECT_TRUE(showsHint(control<QObject>("OpenFileButton")));
    EXPECT_TRUE(showsHint(control<QObject>("SaveButton")));
}

struct MenuCase {
    const char* item;
    // The name of the menu that holds the item; an empty string stands for the menu bar itself.
    const char* parent;
    const char* caption;
    QKeySequence shortcut;
    bool enabled;
    // Defaults to true, so that just the one hidden item, LangHelp, has to state it.
    bool visible = true;
};

TEST_F(StartUp, BuildsTheMainMenuWithItsShortcutsAndStartStates) {
    const MenuCase items[] = {
        {"FileMenu", "", "Файл", {}, true},
        {"OpenMenu", "FileMenu", "Открыть", QKeySequence("Ctrl+O"), true},
        {"SaveMenu", "FileMenu", "Сохранить", QKeySequence("Ctrl+S"), false},
        {"CloseMenu", "FileMenu", "Закрыть", {}, false},
        {"ExitMenu", "FileMenu", "Выход", {}, true},
        {"MapMenu", "", "Карта", {}, false},
        {"MakeAllWaterVisible", "MapMenu", "Открыть всю водную поверхность", {}, false},
        {"MakeAllMapVisible", "MapMenu", "Открыть всю карту", {}, false},
        {"MakeAllPuzzleVisible", "MapMenu", "Открыть Карту-Загадку", {}, false},
        {"ChangeUltimateArtifactMenu", "MapMenu", "Изменить Ultimate Artifact", {}, false},
        {"SettingsMenu", "", "Настройки", {}, true},
        {"LanguageMenu", "SettingsMenu", "Язык", {}, true},
        {"RussianLangMenu", "LanguageMenu", "Русский", {}, true},
        {"EnglishLangMenu", "LanguageMenu", "Английский", {}, true},
        {"RegExt", "SettingsMenu", "Ассоциировать сохранения с программой", {}, true},
        {"HelpMenu", "", "Помощь", {}, true},
        {"LangHelp", "HelpMenu", "Lang Help", {}, false, false},
        {"AboutMenu", "HelpMenu", "О Программе", QKeySequence("F1"), true},
    };
    start();
    for (const MenuCase& c : items) {
        SCOPED_TRACE(c.item);
        auto& item = control<QAction>(c.item);
        EXPECT_EQ(item.text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(item.shortcut(), c.shortcut);
        EXPECT_EQ(item.isVisible(), c.visible);
        if (c.visible) {
            // Checked for visible items alone, because Qt can report a hidden action as disabled
            // whatever its own setting. The enabled value in the LangHelp row is therefore not
            // compared.
            EXPECT_EQ(item.isEnabled(), c.enabled);
        }
        // Looks at the first character of the name: for an empty string that is the terminating
        // zero, which selects the menu bar.
        const QList<QAction*> siblings = *c.parent ? control<QAction>(c.parent).menu<QMenu*>()->actions()
                                                   : form->menuBar()->actions();
        EXPECT_TRUE(siblings.contains(&item));
    }
    EXPECT_TRUE(control<QAction>("RegExt").isCheckable());
}

class UnexpectedError : public FormTest {};

// No open has been tried here, so there is no save to protect: the error's own text appears
// unchanged and Save is left alone.
TEST_F(UnexpectedError, BeforeAnyOpenShowsThePlainBoxAndBlocksNothing) {
    start();
    routeError(RangeError("index 300 outside the table"));
    EXPECT_EQ(prompter.errors(), QStringList{"index 300 outside the table"});
    EXPECT_FALSE(state.SaveBlocked);
    // The window has not been shown, so isVisible() would be false in any case. isHidden() tells
    // whether the button itself was hidden.
    EXPECT_FALSE(control<QToolButton>("SaveButton").isHidden());
}

struct CriticalCase {
    QLocale locale;
    const char* message;
};

class AfterCommandLineOpen : public FormTest, public ::testing::WithParamInterface<CriticalCase> {};

TEST_P(AfterCommandLineOpen, HidesSaveAndShowsTheCriticalErrorText) {
    // The open fails, yet trying it is enough to make later errors critical. A single error for
    // two arguments shows that the second path is not opened.
    start(GetParam().locale, {"/no/such/save.gx1", "ignored.gm1"});
    EXPECT_EQ(prompter.errors(), QStringList{systemErrorText(ENOENT)}) << "the open step reports the missing file";
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget(), &control<QWidget>("CommonGameInfoTab"));
    // Save is enabled first, so that its disappearance below can be put down to the error.
    form->SetSaveButtonState(true);
    const qsizetype shownBefore = prompter.errors().size();

    // The handler appends the system's text for the last error, so errno is set right before the
    // call, where nothing in between can change it.
    errno = ENOENT;
    routeError(OverflowError("gold beyond 32 bits"));

    EXPECT_TRUE(state.SaveBlocked);
    EXPECT_TRUE(control<QToolButton>("SaveButton").isHidden());
    EXPECT_FALSE(control<QAction>("SaveMenu").isVisible());
    ASSERT_EQ(prompter.errors().size(), shownBefore + 1);
    // The whole text is compared: the general message, a blank line, then the system error. The
    // exception's own words, "gold beyond 32 bits", do not appear.
    EXPECT_EQ(prompter.errors().back(),
              QString::fromUtf8(GetParam().message) + "\r\n\r\n" + systemErrorText(ENOENT));
}

// The English row uses the United Kingdom, so the English text does not hang on the United States
// locale used elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Languages, AfterCommandLineOpen,
    ::testing::Values(
        CriticalCase{QLocale(QLocale::Russian, QLocale::Russia),
                     "Обнаружена критическая ошибка.\r\n\r\nВозможные причины:\r\n"
                     "1. Обнаружено значение, которое выходит за рамки допустимого диапазона;\r\n"
                     "2. Файл сохранения игры поврежден.\r\n\r\n"
                     "Во избежание потери данных функция сохранения отключена."},
        CriticalCase{QLocale(QLocale::English, QLocale::UnitedKingdom),
                     "A critical error has occured.\r\n\r\nPossible reasons:\r\n"
                     "1. The out of range value is detected;\r\n2. The Save file seems to be damaged.\r\n\r\n"
                     "To prevent a data damage the Save feature is disabled."}));

class SaveShortcut : public FormTest {};

TEST_F(SaveShortcut, SavesOnlyWhileSaveIsShownAndEnabled) {
    // The failed open from the command line puts the window in the state where a later unexpected
    // error hides Save.
    start(QLocale(QLocale::Russian, QLocale::Russia), {"/no/such/save.gx1"});
    form->show();
    // Shortcuts work in the active window, so a key sent earlier would be lost and the first count
    // of 0 would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Counts triggered signals, which a disabled action does not send for its shortcut, so no file
    // needs to be written to see whether Save ran.
    QSignalSpy saves(&control<QAction>("SaveMenu"), &QAction::triggered);
    const auto pressCtrlS = [this] { QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier); };

    pressCtrlS();
    EXPECT_EQ(saves.count(), 0) << "disabled at start";

    form->SetSaveButtonState(true);
    pressCtrlS();
    EXPECT_EQ(saves.count(), 1) << "shown and enabled";

    routeError(RangeError("hero 54"));
    // Asking for Save to be enabled again rules out that it is merely disabled: after a critical
    // error the shortcut must stay dead even then.
    form->SetSaveButtonState(true);
    pressCtrlS();
    EXPECT_EQ(saves.count(), 1) << "hidden after an unexpected error";
}

}  // namespace
}  // namespace z2
