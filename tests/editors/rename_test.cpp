// Renaming the hero and the castle shown through their inline editors, on
// the real main window.
#include "tests/editors/page_fixture.h"

#include "platform/popup_menu.h"
#include "savegame/ids.h"
#include "tests/fixtures/castle_save.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTest>

#include <functional>

namespace z2 {
namespace {

using std::string_literals::operator""s;

// Thundax and Gravenhold are record numbers in the save, used with Heroes.at() and Castles.at().
// The Item constants are the rows of the same two in their selector boxes: hero record 7 sits at
// row 1, castle record 9 at row 5. Passing one kind where the other is expected compiles but
// addresses something else.
constexpr std::size_t Thundax = 7, Gravenhold = 9;
constexpr int ThundaxItem = 1, GravenholdItem = 5;

// Each test picks a row, triggers the rename action to open the inline editor, types or pastes,
// then commits or leaves it. The result is checked in up to three places: the selector's row, the
// working record in `state`, and the bytes of the saved file.
class RenameTest : public PageTest {
protected:
    void SetUp() override {
        start(QLocale(QLocale::English, QLocale::UnitedStates));
        read(fixtures::castleSave());
        // Qt reports hasFocus() only inside the active window, so the focus checks below depend on
        // this call.
        showActive();
    }

    QLineEdit& box(const char* name) { return control<QLineEdit>(name); }
    QComboBox& selector(const char* name) { return control<QComboBox>(name); }

    // Characters as the keyboard types them, whatever the script.
    static void typeText(QWidget& target, const QString& text) {
        // The event carries the character as its text and 0 as its key, so no key mapping is
        // needed for Cyrillic. One event goes out per QChar, which means a character outside the
        // basic plane would arrive as two halves.
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&target, &press);
        }
    }
    static void press(QWidget& target, Qt::Key key) { QTest::keyClick(&target, key); }

    // The row must be picked first, because the rename acts on the hero being shown.
    void renameHero() {
        pick("HeroNameBox", ThundaxItem);
        control<QAction>("RenameHero").trigger();
    }
    void renameCastle() {
        pick("CastleNameBox", GravenholdItem);
        control<QAction>("RenameCastle").trigger();
    }
    static std::string nameBytes(const ByteBuffer& bytes, std::size_t base, TextField field) {
        // Returns the whole fixed-length field, including the NUL and whatever follows it, so a
        // test can check the terminator. Use base 0 for a single working record and the record's
        // own offset for a full save image.
        const auto range = bytes.range(base + field.offset, field.length);
        return {range.begin(), range.end()};
    }
};

TEST_F(RenameTest, ARussianHeroNameTypedGoesIntoTheHeroTheListAndTheFile) {
    renameHero();
    QLineEdit& name = box("NewHeroName");
    ASSERT_TRUE(shown("NewHeroName") && shown("NewHeroNameOKButton") && shown("NewHeroNameCancelButton"));
    EXPECT_TRUE(name.hasFocus());
    EXPECT_TRUE(name.text().isEmpty());

    // Letters, the hyphen, the digit and the space get through; ё, !, _, the full stop, Ё and the
    // comma are dropped one by one, without ending the input, so the final Ж still arrives.
    typeText(name, QString::fromUtf8("Иван-3 ё!_.Ё,Ж"));
    EXPECT_EQ(name.text(), QString::fromUtf8("Иван-3 Ж")) << "only name characters are taken";
    // Backspace takes away the Ж and Д replaces it, leaving eight characters.
    press(name, Qt::Key_Backspace);
    typeText(name, QString::fromUtf8("Д"));
    ASSERT_EQ(name.text(), QString::fromUtf8("Иван-3 Д"));
    press(name, Qt::Key_Return);

    EXPECT_FALSE(shown("NewHeroName") || shown("NewHeroNameOKButton") || shown("NewHeroNameCancelButton"));
    EXPECT_EQ(selector("HeroNameBox").currentIndex(), ThundaxItem);
    EXPECT_EQ(selector("HeroNameBox").itemText(ThundaxItem), QString::fromUtf8("Иван-3 Д"));
    EXPECT_TRUE(selector("HeroNameBox").hasFocus());
    EXPECT_TRUE(state.Modified.HeroChanged);
    EXPECT_TRUE(saveEnabled());
    // One byte per character: four letters, "-3 ", then C4 for Д, and a NUL as the ninth byte. The
    // s suffix keeps that NUL; a plain C string would end before it and compare as eight bytes.
    const std::string windows1251 = "\xC8\xE2\xE0\xED-3 \xC4\0"s;
    EXPECT_EQ(nameBytes(state.CurrentHero, 0, hero::HeroNameText).substr(0, 9), windows1251);

    // Read before saving, so the value compared with the file cannot have been altered by the
    // save.
    const std::uint8_t race = state.Game.image.get(Heroes.at(Thundax) + hero::HeroRace);
    save();
    const SaveImage saved = savedImage();
    EXPECT_EQ(nameBytes(saved, Heroes.at(Thundax), hero::HeroNameText).substr(0, 9), windows1251);
    EXPECT_EQ(saved.get(Heroes.at(Thundax) + hero::HeroRace), race);

    // Reopening rebuilds the row from the file's bytes, which checks decoding as well as encoding.
    open(file->path());
    EXPECT_EQ(selector("HeroNameBox").itemText(ThundaxItem), QString::fromUtf8("Иван-3 Д"));
}

TEST_F(RenameTest, TheNameBoxButtonsShowTheirPicturesWhenShown) {
    const struct {
        std::function<void()> start;
        const char* ok;
        const char* cancel;
    } editors[] = {{[this] { renameHero(); }, "NewHeroNameOKButton", "NewHeroNameCancelButton"},
                   {[this] { renameCastle(); }, "NewCastleNameOKButton", "NewCastleNameCancelButton"}};
    for (const auto& editor : editors) {
        editor.start();
        for (const auto& [name, picture] : {std::pair{editor.ok, QStyle::SP_DialogApplyButton},
                                            std::pair{editor.cancel, QStyle::SP_DialogCancelButton}}) {
            auto& button = control<QAbstractButton>(name);
            ASSERT_TRUE(shown(name)) << name;
            // QIcon has no equality operator, so both icons are rendered at 16 pixels and their
            // images compared.
            EXPECT_EQ(button.icon().pixmap(16).toImage(), button.style()->standardIcon(picture).pixmap(16).toImage())
                << name;
        }
        // Closes this editor so that the next round starts with none open.
        control<QAbstractButton>(editor.cancel).click();
    }
}

TEST_F(RenameTest, AHeroNameOfThirteenFillsItsFieldAndLeavesTheRaceAlone) {
    renameHero();
    // Fourteen letters are typed and the last, n, is refused.
    typeText(box("NewHeroName"), "Abcdefghijklmn");
    EXPECT_EQ(box("NewHeroName").text(), "Abcdefghijklm");
    control<QAbstractButton>("NewHeroNameOKButton").click();
    // The comparison covers the full field: thirteen letters use all of it and no NUL is stored. A
    // terminator written anyway would land outside the field, hence the race check that follows.
    EXPECT_EQ(nameBytes(state.CurrentHero, 0, hero::HeroNameText), "Abcdefghijklm");
    EXPECT_EQ(state.CurrentHero.get(hero::HeroRace), state.Game.image.get(Heroes.at(Thundax) + hero::HeroRace));
    EXPECT_EQ(selector("HeroNameBox").itemText(ThundaxItem), "Abcdefghijklm");
}

TEST_F(RenameTest, APastedCastleNameKeepsItsNameCharactersAndEndsWithItsNul) {
    renameCastle();
    QLineEdit& name = box("NewCastleName");
    // insert() delivers the text in one piece, as a paste does. Dropping !, ё and _ leaves
    // thirteen characters, and the limit of twelve then cuts the u.
    name.insert(QString::fromUtf8("Ab!c-Д ё_9xyzwvu"));
    EXPECT_EQ(name.text(), QString::fromUtf8("Abc-Д 9xyzwv")) << "name characters, at most twelve";
    press(name, Qt::Key_Enter);

    EXPECT_EQ(selector("CastleNameBox").currentIndex(), GravenholdItem);
    EXPECT_EQ(selector("CastleNameBox").itemText(GravenholdItem), QString::fromUtf8("Abc-Д 9xyzwv"));
    EXPECT_TRUE(state.Modified.CastleChanged);
    save();
    const SaveImage saved = savedImage();
    // Twelve characters plus the NUL make up the thirteen bytes of the field, which is why a
    // castle name may be one shorter than a hero's.
    EXPECT_EQ(nameBytes(saved, Castles.at(Gravenhold), castle::CastleNameText), "Abc-\xC4 9xyzwv\0"s);
    // The neighbouring record 8 must keep its name, which would show a write at the wrong offset.
    EXPECT_EQ(saved.text(Castles.at(8) + castle::CastleNameText), state.Game.image.text(Castles.at(8) + castle::CastleNameText));
}

TEST_F(RenameTest, AnEmptyNameIsStoredAsAnEmptyText) {
    renameCastle();
    // Nothing is typed, so Return commits the empty box. That counts as an edit: the first byte
    // becomes NUL, the row goes blank and saving is enabled.
    press(box("NewCastleName"), Qt::Key_Return);
    EXPECT_EQ(state.CurrentCastle.at(castle::CastleNameText.offset), 0);
    EXPECT_TRUE(selector("CastleNameBox").itemText(GravenholdItem).isEmpty());
    EXPECT_TRUE(saveEnabled());
}

TEST_F(RenameTest, EscCancelAndLeavingTheBoxStoreNothing) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Esc", [this] { press(box("NewHeroName"), Qt::Key_Escape); }},
        {"Cancel", [this] { control<QAbstractButton>("NewHeroNameCancelButton").click(); }},
        {"focus elsewhere", [this] { control<QWidget>("OnlyVisible").setFocus(Qt::MouseFocusReason); }},
        {"Tab past the buttons",
         [this] {
             // Tab onto the editor's own buttons keeps it open.
             for (const char* button : {"NewHeroNameOKButton", "NewHeroNameCancelButton"}) {
                 control<QWidget>(button).setFocus(Qt::TabFocusReason);
                 // Inside a lambda a failed ASSERT leaves only the lambda; the checks in the loop
                 // below still run.
                 ASSERT_TRUE(shown("NewHeroName") && shown(button)) << button;
             }
             control<QWidget>("OnlyVisible").setFocus(Qt::TabFocusReason);
         }},
    };
    // All ways share one window, so the unmodified state checked at the end of a round is also the
    // start of the next.
    for (const auto& [way, close] : ways) {
        renameHero();
        typeText(box("NewHeroName"), "Zed");
        close();
        EXPECT_FALSE(shown("NewHeroName") || shown("NewHeroNameOKButton")) << way;
        EXPECT_EQ(selector("HeroNameBox").itemText(ThundaxItem), "Thundax") << way;
        EXPECT_EQ(state.CurrentHero.text(hero::HeroNameText), "Thundax") << way;
        EXPECT_FALSE(state.Modified.HeroChanged) << way;
        EXPECT_FALSE(saveEnabled()) << way;
    }
}

TEST_F(RenameTest, RenamingIsOfferedOnlyWhileAHeroOrCastleIsShown) {
    const struct {
        const char* selector;
        const char* picture;
        const char* menu;
        int item;
    } pages[] = {{"HeroNameBox", "HeroImage", "HeroPopUpMenu", ThundaxItem},
                 {"CastleNameBox", "CastleGlyth", "CastlePopupMenu", GravenholdItem}};
    for (const auto& page : pages) {
        EXPECT_EQ(popupMenu(control<QWidget>(page.selector)), nullptr) << page.selector;
        pick(page.selector, page.item);
        // Comparing addresses proves that the box and the picture share one menu object.
        for (const char* name : {page.selector, page.picture})
            EXPECT_EQ(popupMenu(control<QWidget>(name)), &control<QMenu>(page.menu)) << name;
    }
    // Opening a file clears the choice, so the menus must be detached again.
    open(file->path());
    for (const char* name : {"HeroNameBox", "HeroImage", "CastleNameBox", "CastleGlyth"})
        EXPECT_EQ(popupMenu(control<QWidget>(name)), nullptr) << name;
}

TEST_F(RenameTest, ACommitWithNoItemChosenDoesNothing) {
    renameHero();
    typeText(box("NewHeroName"), "Zed");
    // Takes the choice away while the editor is open. Return must then close the editor without
    // writing to a row or to the hero that was shown.
    selector("HeroNameBox").setCurrentIndex(-1);
    press(box("NewHeroName"), Qt::Key_Return);
    EXPECT_FALSE(shown("NewHeroName"));
    EXPECT_EQ(state.CurrentHero.text(hero::HeroNameText), "Thundax");
    EXPECT_FALSE(state.Modified.HeroChanged);
    EXPECT_EQ(selector("HeroNameBox").findText("Zed"), -1);
}

}  // namespace
}  // namespace z2
