/*
 * Switches the interface between Russian and English and checks that captions, tabs, hints and the
 * pressed language button agree with state.LangIndex, which is 0 for Russian and 1 for English.
 * The system locale given to start() decides the first language; after that the menu items and the
 * toolbar buttons do the same switch. The last test does it with a save loaded, where a hint also
 * carries numbers from the save.
 */
#include "form_fixture.h"
#include "tests/editors/page_fixture.h"
#include "tests/fixtures/sample_save.h"

#include "platform/hints.h"

#include <QAction>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

namespace z2 {
namespace {

class LanguageOfTheWindow : public FormTest {
protected:
    // Finds the tab by its page, not by its position. A page missing from the widget gives index
    // -1 and an empty text, which fails the comparison.
    QString tabText(const char* pages, const char* sheet) {
        auto& tabs = control<QTabWidget>(pages);
        return tabs.tabText(tabs.indexOf(&control<QWidget>(sheet)));
    }
    QString menu(const char* item) { return control<QAction>(item).text(); }
};

TEST_F(LanguageOfTheWindow, ComesUpInEnglishOnANonRussianSystem) {
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(state.LangIndex, 1);
    EXPECT_EQ(menu("FileMenu"), "File");
    EXPECT_EQ(menu("CloseMenu"), "Close");
    EXPECT_EQ(tabText("PageControl2", "HeroPrimarySkillsTab"), "Summary");
    EXPECT_EQ(control<QGroupBox>("GroupBox2").title(), "Available to recruit:");
    EXPECT_TRUE(state.EditsEnabled);
}

TEST_F(LanguageOfTheWindow, MenuAndToolbarSwitchTheWholeWindowBothWays) {
    // The default locale is Russian, so the first trigger is a real change of language.
    start();
    control<QAction>("EnglishLangMenu").trigger();
    EXPECT_EQ(state.LangIndex, 1);
    EXPECT_TRUE(control<QToolButton>("EnglishLanguageButton").isChecked());
    EXPECT_FALSE(control<QToolButton>("RussianLanguageButton").isChecked());
    EXPECT_EQ(menu("RegExt"), "Associate saves with the program");
    EXPECT_EQ(tabText("PageControl", "CommonGameInfoTab"), "Info");
    EXPECT_EQ(menu("LangHelp"), "Lang Help");

    // The way back goes through the toolbar, so both kinds of control are tried.
    control<QToolButton>("RussianLanguageButton").click();
    EXPECT_EQ(state.LangIndex, 0);
    EXPECT_TRUE(control<QToolButton>("RussianLanguageButton").isChecked());
    EXPECT_EQ(menu("RegExt"), "Ассоциировать сохранения с программой");
    EXPECT_EQ(tabText("PageControl", "CommonGameInfoTab"), "Инфо");
    EXPECT_EQ(menu("CloseMenu"), "Закрыть");
}

TEST_F(LanguageOfTheWindow, HintsWithoutDataFollowTheLanguage) {
    struct HintCase {
        const char* control;
        const char* russian;
        const char* english;
    };
    const HintCase hints[] = {
        {"OpenFileButton", "Открыть файл", "Open file"},
        {"SaveButton", "Сохранить файл", "Save file"},
        {"CheaterBox", "Признак использования чит-кодов", "Cheat codes usage indication"},
        {"GrailButton", "Нажмите и удерживайте, чтобы посмотреть координаты Ultimate Artifact",
         "Press and hold to view the Ultimate Artifact coordinates"},
        {"MapViewButton", "Просмотр карты", "Map preview"},
    };
    start();
    // The hints are checked before the switch as well, which shows that the English ones below
    // come from the switch.
    for (const HintCase& c : hints) EXPECT_EQ(hint(control<QObject>(c.control)), QString::fromUtf8(c.russian)) << c.control;
    control<QAction>("EnglishLangMenu").trigger();
    for (const HintCase& c : hints) EXPECT_EQ(hint(control<QObject>(c.control)), QString::fromUtf8(c.english)) << c.control;
}

TEST_F(LanguageOfTheWindow, ClickingTheDownButtonKeepsItsLanguage) {
    start();
    // A marker text: a real switch would write the menu's caption again, so finding "edited"
    // afterwards shows that neither the button nor the menu item ran one.
    control<QAction>("FileMenu").setText("edited");
    control<QToolButton>("RussianLanguageButton").click();
    control<QAction>("RussianLangMenu").trigger();
    EXPECT_EQ(state.LangIndex, 0);
    EXPECT_TRUE(control<QToolButton>("RussianLanguageButton").isChecked());
    EXPECT_EQ(menu("FileMenu"), "edited");
    EXPECT_TRUE(state.EditsEnabled);
}

// The deadline keeps its numbers and exchanges its words, both ways; a victory
// kind without a text gives an empty hint in either language.
class LanguageOfAnOpenSave : public PageTest {};

TEST_F(LanguageOfAnOpenSave, ADeadlineKeepsItsNumbersAndTakesTheWordsOfTheLanguage) {
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    // Day 45 gives a deadline of month 2, week 3, day 3, and victory kind 6 has no text.
    read(fixtures::sampleSave().set(LossCondition, 3).set(LossConditionParam, 45).set(WinCondition, 6));
    auto& loss = control<QObject>("LooseConditionImage");
    auto& victory = control<QObject>("WinConditionImage");
    EXPECT_EQ(hint(loss), "Fail to win by the end of Month 2 Week 3 Day 3");

    // The save is not read again, so the switch itself has to carry the three numbers over into
    // the other language's sentence.
    control<QAction>("RussianLangMenu").trigger();
    EXPECT_EQ(hint(loss), QString::fromUtf8("Не успеть до конца Месяца 2 Недели 3 Дня 3"));
    EXPECT_EQ(hint(victory), "");

    // Switching back must give the first text exactly, with nothing lost on the way through
    // Russian.
    control<QAction>("EnglishLangMenu").trigger();
    EXPECT_EQ(hint(loss), "Fail to win by the end of Month 2 Week 3 Day 3");
    EXPECT_EQ(hint(victory), "");
    EXPECT_TRUE(state.EditsEnabled);
}

}  // namespace
}  // namespace z2
