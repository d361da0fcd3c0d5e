/*
 * Runs the language switch on a small window built from a table, with no save reader involved. A
 * helper passes a named button or menu item to the switch as the sender, and the tests then
 * compare captions, tags, pressed buttons and the shared editor state. Tags carry the mark of the
 * active language, so the tags a window starts with decide whether a first choice does anything.
 * The name of the loaded file reaches the switch as a plain string, which is empty unless a test
 * fills it.
 */
#include "app/language_switch.h"

#include "platform/speed_button.h"
#include "platform/window_builder.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <gtest/gtest.h>

namespace z2 {
namespace {

// Rows name their parent in the third field, and a parent stands above its children. The number
// after the rectangle is the tag: only RussianLangMenu starts with 1, which marks Russian as
// active before any switch. The names level and Level differ in case on purpose, to catch a lookup
// that ignores it.
const ControlRow kWindow[] = {
    {"RussianLanguageButton", Kind::SpeedButton, "", {0, 0, 30, 20}, 0, "RU"},
    {"EnglishLanguageButton", Kind::SpeedButton, "", {30, 0, 30, 20}, 0, "EN"},
    {"MainMenu", Kind::MainMenu, "", {}, 0, ""},
    {"FileMenu", Kind::MenuItem, "MainMenu", {}, 0, "Файл"},
    {"CloseMenu", Kind::MenuItem, "FileMenu", {}, 0, "Закрыть"},
    {"SettingsMenu", Kind::MenuItem, "MainMenu", {}, 0, "Настройки"},
    {"RussianLangMenu", Kind::MenuItem, "SettingsMenu", {}, 1, "Русский"},
    {"EnglishLangMenu", Kind::MenuItem, "SettingsMenu", {}, 0, "Английский"},
    {"PageControl2", Kind::PageControl, "", {0, 30, 400, 300}, 0, ""},
    {"HeroPrimarySkillsTab", Kind::TabSheet, "PageControl2", {}, 0, "Общие"},
    {"SkillsTab", Kind::TabSheet, "PageControl2", {}, 0, "Навыки"},
    {"MagicGuildLevel1Label", Kind::Label, "HeroPrimarySkillsTab", {0, 0, 80, 16}, 0, "Уровень 1:"},
    {"HumanTeamImage", Kind::Image, "HeroPrimarySkillsTab", {0, 20, 16, 16}, 0, ""},
    {"level", Kind::Label, "HeroPrimarySkillsTab", {0, 40, 80, 16}, 0, "level"},
    {"Level", Kind::Label, "HeroPrimarySkillsTab", {0, 60, 80, 16}, 0, "Уровень:"},
    {"HeroName", Kind::Edit, "HeroPrimarySkillsTab", {0, 80, 80, 16}, 0, "Руслан"},
    {"GroupBox1Copy", Kind::GroupBox, "HeroPrimarySkillsTab", {0, 100, 80, 40}, 0, "Копия"},
    {"OnlyVisible", Kind::CheckBox, "HeroPrimarySkillsTab", {0, 140, 80, 16}, 0, "Показывать только действующих Героев"},
    {"MagicLvl0", Kind::RadioButton, "HeroPrimarySkillsTab", {0, 160, 80, 16}, 0, "Нет"},
    {"NoHeroText", Kind::StaticText, "HeroPrimarySkillsTab", {0, 180, 80, 16}, 0, "У данного Игрока нет Героев"},
    {"MapPath", Kind::Edit, "SkillsTab", {0, 0, 200, 16}, 0, "(Нет)"},
    {"WinConditionImage", Kind::Image, "SkillsTab", {0, 40, 32, 32}, 0, ""},
    {"LooseConditionImage", Kind::Image, "SkillsTab", {40, 40, 32, 32}, 0, ""},
};

// A control one of the pages creates while a save is read.
const ControlRow kRunTimeLabel{"StatPageHeroLevelLabel3w19", Kind::Label, "SkillsTab", {0, 20, 80, 16}, 0, "Уровень"};

class LanguageSwitchTest : public ::testing::Test {
protected:
    // Puts the window in the state of a Russian start with edits allowed. The extra label is
    // created after the table, as its parent SkillsTab has to exist first.
    LanguageSwitchTest() {
        buildControls(registry, window, kWindow);
        // Both buttons share one group index, and the tests expect exactly one of them to be
        // pressed after a switch.
        for (const char* name : {"RussianLanguageButton", "EnglishLanguageButton"})
            registry.get<SpeedButton>(name).setGroupIndex(7);
        // Pressed, but its tag stays 0 as in the table; the test that chooses Russian first relies
        // on this difference.
        registry.get<SpeedButton>("RussianLanguageButton").setChecked(true);
        // A filled picture gives the image control something to lose: setting a text on a QLabel
        // drops its pixmap.
        QPixmap picture(16, 16);
        picture.fill(Qt::blue);
        registry.get<QLabel>("HumanTeamImage").setPixmap(picture);
        createControl(registry, window, kRunTimeLabel);
        state.EditsEnabled = true;
    }

    // Builds a new switch object for each choice, so whatever must last between two choices has to
    // live in the state or in the controls. Set loadedFileName before the call.
    void choose(const char* sender) { LanguageSwitch(state, registry, loadedFileName).ChangeLanguage(registry.find(sender)); }

    // Searches the registry by exact name. An unknown name yields a text starting with "missing",
    // so a failed comparison shows which control was not there.
    QString caption(const char* name) const {
        for (const Component& c : registry.components())
            if (c.name == name) return captionOf(c);
        return "missing " + QString(name);
    }
    int tag(const char* name) const { return tagOf(registry.find(name)); }
    bool pressed(const char* name) const { return registry.get<QAbstractButton>(name).isChecked(); }

    QMainWindow window;
    ComponentRegistry registry;
    EditorState state;
    QString loadedFileName;
};

struct CaptionCase {
    const char* name;
    const char* russian;
    const char* english;
};

// Each row is checked after a switch to English and again after the way back to Russian. Rows with
// equal texts in both languages are controls the switch must leave alone.
const CaptionCase kCaptions[] = {
    {"MagicGuildLevel1Label", "Уровень 1:", "Level 1:"},    // contains Level and MagicGuild, its own row is last
    {"StatPageHeroLevelLabel3w19", "Уровень", "Level"},     // run-time label named after a row plus a suffix
    {"HeroPrimarySkillsTab", "Общие", "Summary"},
    {"SkillsTab", "Навыки", "Skills"},
    {"level", "level", "level"},                            // names compare with exact case
    {"Level", "Уровень:", "Level:"},
    {"HeroName", "", ""},                                   // an edit is no captioned kind
    {"GroupBox1Copy", "Копия", "Копия"},                    // a group box needs the exact name
    {"OnlyVisible", "Показывать только действующих Героев", "Show only Heroes in use"},
    {"MagicLvl0", "Нет", "None"},
    {"NoHeroText", "У данного Игрока нет Героев", "This Player has no Heroes"},
    {"RussianLangMenu", "Русский", "Russian"},
    {"CloseMenu", "Закрыть", "Close"},
};

// Goes there by button and back by menu item, so both kinds of sender are used. The way back works
// because the first switch has cleared the tag that RussianLangMenu started with.
TEST_F(LanguageSwitchTest, CaptionsFollowTheLanguageThereAndBack) {
    choose("EnglishLanguageButton");
    for (const CaptionCase& c : kCaptions) EXPECT_EQ(caption(c.name), QString::fromUtf8(c.english)) << c.name;
    choose("RussianLangMenu");
    for (const CaptionCase& c : kCaptions) EXPECT_EQ(caption(c.name), QString::fromUtf8(c.russian)) << c.name;
}

TEST_F(LanguageSwitchTest, TouchesNeitherEditTextsNorPictures) {
    choose("EnglishLangMenu");
    EXPECT_EQ(registry.get<QLineEdit>("HeroName").text(), "Руслан");
    const QLabel& image = registry.get<QLabel>("HumanTeamImage");
    EXPECT_FALSE(image.pixmap().isNull());
    EXPECT_TRUE(image.text().isEmpty());
}

TEST_F(LanguageSwitchTest, MarksTheActiveLanguageByTagAndPressedButton) {
    struct Choice {
        const char* sender;
        int langIndex;
        const char* activeButton;
        const char* activeMenu;
        const char* otherButton;
        const char* otherMenu;
    };
    // Both rows run on the same window, so their order matters: the second starts from the English
    // left by the first and has to turn every mark round again.
    const Choice choices[] = {
        {"EnglishLangMenu", 1, "EnglishLanguageButton", "EnglishLangMenu", "RussianLanguageButton", "RussianLangMenu"},
        {"RussianLanguageButton", 0, "RussianLanguageButton", "RussianLangMenu", "EnglishLanguageButton", "EnglishLangMenu"},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.sender);
        choose(c.sender);
        EXPECT_EQ(state.LangIndex, c.langIndex);
        EXPECT_TRUE(pressed(c.activeButton));
        EXPECT_FALSE(pressed(c.otherButton));
        EXPECT_EQ(tag(c.activeButton), 1);
        EXPECT_EQ(tag(c.activeMenu), 1);
        EXPECT_EQ(tag(c.otherButton), 0);
        EXPECT_EQ(tag(c.otherMenu), 0);
        EXPECT_TRUE(state.EditsEnabled);
    }
}

TEST_F(LanguageSwitchTest, ChoosingTheActiveLanguageChangesNothing) {
    choose("EnglishLanguageButton");
    // A marker: a switch that ran again would write "Level:" over it, so its survival shows that
    // the captions were not touched.
    registry.get<QLabel>("Level").setText("edited");
    for (const char* sender : {"EnglishLanguageButton", "EnglishLangMenu"}) {
        choose(sender);
        EXPECT_EQ(state.LangIndex, 1);
        EXPECT_EQ(caption("Level"), "edited");
        EXPECT_TRUE(state.EditsEnabled);
    }
}

TEST_F(LanguageSwitchTest, ChoosingRussianBeforeAnySwitchFindsItActive) {
    choose("RussianLangMenu");  // designed with Tag 1
    EXPECT_EQ(caption("HeroPrimarySkillsTab"), "Общие");
    // This is the telling check. The captions are Russian either way, but a completed switch would
    // have set this tag to 1, so 0 shows that the choice ended before marking anything.
    EXPECT_EQ(tag("RussianLanguageButton"), 0);
    EXPECT_TRUE(state.EditsEnabled);
}

// MapPath is an edit, whose text the caption pass leaves alone, so its placeholder needs handling
// of its own while no file is loaded.
TEST_F(LanguageSwitchTest, WithoutAFileTheInfoFieldsReadNone) {
    choose("EnglishLanguageButton");
    EXPECT_EQ(registry.get<QLineEdit>("MapPath").text(), "(None)");
    choose("RussianLanguageButton");
    EXPECT_EQ(registry.get<QLineEdit>("MapPath").text(), "(Нет)");
}

TEST_F(LanguageSwitchTest, WithAFileCloseNamesItWithoutItsFolder) {
    loadedFileName = "/home/player/saves/Осада.gm1";
    // The field holds the full path here and must keep it, whereas the Close item shows only the
    // part after the last slash, with the extension kept.
    registry.get<QLineEdit>("MapPath").setText(loadedFileName);
    choose("EnglishLanguageButton");
    EXPECT_EQ(caption("CloseMenu"), "Close [Осада.gm1]");
    EXPECT_EQ(registry.get<QLineEdit>("MapPath").text(), loadedFileName);
    choose("RussianLanguageButton");
    EXPECT_EQ(caption("CloseMenu"), "Закрыть [Осада.gm1]");
}

}  // namespace
}  // namespace z2
