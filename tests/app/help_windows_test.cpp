// The Help menu's windows through the main window: the about box in both
// languages with its mail link, and the language help with its pictures.
#include "tests/app/form_fixture.h"

#include "app/AboutForm.h"
#include "platform/jpeg_image.h"
#include "platform/version_block.h"
#include "resources/lang_help_pictures.h"
#include "tests/accessible_action.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <functional>

namespace z2 {
namespace {

// Takes the URLs the program asks the desktop to open, in place of a mail program.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Has to be a slot, because QDesktopServices looks the handler up by its name, "open". That is
    // also why the class carries Q_OBJECT and the .moc file is included at the end.
    void open(const QUrl& url) { opened << url; }
};

// Starts no window by itself: a test calls start() with the locale it wants before it chooses a
// menu item.
class HelpWindowsTest : public FormTest {
protected:
    template <class T = QWidget>
    static T& in(QDialog& dialog, const char* name) {
        // The two dialogs keep separate registries of their controls. Whatever is not the about
        // box is cast to the language help unchecked, so the dialog must be one of these two.
        ComponentRegistry& registry = dynamic_cast<TAboutBox*>(&dialog)
                                          ? static_cast<TAboutBox&>(dialog).components()
                                          : static_cast<TLangHelp&>(dialog).components();
        return registry.get<T>(QString::fromLatin1(name));
    }
    // Chooses a Help menu item; `look` sees the window while it is shown.
    void choose(const char* item, std::function<void(QDialog&)> look) {
        // The handler has to be in place before the trigger, as the dialog is shown while the menu
        // action runs. The check afterwards fails if no dialog used it up. Being an ASSERT inside
        // a helper, it leaves choose() but not the calling test.
        prompter.handleDialog(std::move(look));
        control<QAction>(item).trigger();
        ASSERT_TRUE(prompter.scriptUsedUp());
    }
};

TEST_F(HelpWindowsTest, TheAboutBoxInBothLanguages) {
    const struct {
        QLocale locale;
        const char* title;
        const char* designedBy;
    } languages[] = {{QLocale(QLocale::Russian, QLocale::Russia), "O Программе", "Автор:"},
                     {QLocale(QLocale::English, QLocale::UnitedStates), "About", "Designed by:"}};
    for (const auto& l : languages) {
        // start() builds the new window before its assignment destroys the old one. Resetting
        // first keeps two windows from sharing the same state and prompter; in the first round
        // there is nothing to destroy.
        form.reset();
        start(l.locale);
        choose("AboutMenu", [&](QDialog& box) {
            EXPECT_EQ(box.windowTitle(), QString::fromUtf8(l.title));
            auto& authorLabel = in<QLabel>(box, "AuthorLabel");
            EXPECT_EQ(authorLabel.text(), QString::fromUtf8(l.designedBy));
            // QRect::right() is the last column inside the label, so 1 leads to the first column
            // past it and 5 is the gap. A label at x 10 with width 40 has right() 49, which puts
            // the author at 55.
            EXPECT_EQ(in(box, "Author").x(), authorLabel.geometry().right() + 1 + 5);
            EXPECT_EQ(in<QLabel>(box, "Author").text(), versionBlock().companyName);
            EXPECT_EQ(in<QLabel>(box, "Version").text(), "2.8.6.0");
            EXPECT_EQ(in<QLabel>(box, "Date").text(), "15.05.2025");
            EXPECT_EQ(in<QLabel>(box, "Label3").text(), versionBlock().contactAddress);
            EXPECT_EQ(in<QLabel>(box, "Label1").text(), "Zorvak II Save Editor ");
            const QPoint offset = box.frameGeometry().center() - form->frameGeometry().center();
            EXPECT_LE(offset.manhattanLength(), 4) << "centred on the main window, to a pixel of each centre";
            in<QPushButton>(box, "OKButton").click();
            EXPECT_EQ(box.result(), QDialog::Accepted);
        });
    }
}

TEST_F(HelpWindowsTest, TheAddressOpensANewMailMessageByMouseKeyAndScreenReader) {
    UrlCatcher catcher;
    // The handler is registered for the whole process and points at a local object, so it must be
    // removed before the catcher goes out of scope.
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget& address) { QTest::mouseClick(&address, Qt::LeftButton); },
        [](QWidget& address) { QTest::keyClick(&address, Qt::Key_Space); },
        [](QWidget& address) { doAccessibleAction(address, QAccessibleActionInterface::pressAction()); },
    };
    for (const auto& way : ways)
        choose("AboutMenu", [&](QDialog& box) {
            way(in(box, "Label3"));
            box.reject();
        });
    // Stands before the ASSERT, which would return from the test on failure and leave the handler
    // pointing at a destroyed catcher.
    QDesktopServices::unsetUrlHandler("mailto");
    ASSERT_EQ(catcher.opened.size(), 3);
    for (const QUrl& opened : catcher.opened) EXPECT_EQ(opened, QUrl("mailto:" + versionBlock().contactAddress));
    EXPECT_TRUE(prompter.errors().isEmpty());
}

TEST_F(HelpWindowsTest, TheAboutBoxOpensOnOkSoThatEnterClosesIt) {
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    choose("AboutMenu", [&](QDialog& box) {
        box.show();
        // QApplication::focusWidget() is null while no window of the program is active, so the box
        // is shown and activated by hand.
        QApplication::setActiveWindow(&box);
        EXPECT_EQ(QApplication::focusWidget(), &in(box, "OKButton"));
        // The key goes to whatever holds the focus, with no click or Tab before it, so the result
        // depends on where the box puts the focus when it opens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(box.result(), QDialog::Accepted);
    });
}

TEST_F(HelpWindowsTest, F1OpensTheAboutBoxFromAControlInsideAPage) {
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    form->show();
    // Qt matches a shortcut against the active window, so the key must wait until the window has
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto& inside = control<QWidget>("CheaterBox");
    inside.setFocus();
    // Set inside the handler, so it stays false if F1 opens no dialog at all.
    bool shown = false;
    prompter.handleDialog([&](QDialog& box) {
        shown = dynamic_cast<TAboutBox*>(&box) != nullptr;
        box.reject();
    });
    QTest::keyClick(&inside, Qt::Key_F1);
    EXPECT_TRUE(shown);
}

TEST_F(HelpWindowsTest, TheLanguageHelpShowsItsTextsAndBothPictures) {
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    choose("LangHelp", [&](QDialog& help) {
        EXPECT_EQ(help.windowTitle(), "Language Help");
        EXPECT_EQ(in<QLabel>(help, "StaticText2").text(),
                  "1. Open Control Panel and run \"Regional and Language Settings\" applet.");
        EXPECT_EQ(in<QLabel>(help, "StaticText3").text(), "2. Select \"Advanced\" Tab.");
        EXPECT_TRUE(in<QLabel>(help, "StaticText1").font().bold());
        // Each picture shows a step, and a screen reader reads it by that step.
        const std::pair<const char*, const char*> pictures[] = {{"Image1", "2. Select \"Advanced\" Tab."},
                                                                {"Image2", "3. Select a language for a non-Unicode programs."}};
        for (const auto& [name, step] : pictures) {
            auto& image = in<QLabel>(help, name);
            EXPECT_FALSE(image.pixmap().isNull()) << name;
            // The label must be exactly as large as its picture, neither scaled nor cropped.
            EXPECT_EQ(image.size(), image.pixmap().size()) << "shown at its own size";
            // The picture's accessible name is the text of the step it illustrates; for Image1
            // that is the same text as in StaticText3.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(&image)->text(QAccessible::Name), step) << name;
        }
        in<QPushButton>(help, "BitBtn1").click();
        EXPECT_EQ(help.result(), QDialog::Accepted);
    });
}

// Bytes that cannot be decoded give a null image, which callers can test for, and not an
// exception.
TEST(JpegImage, OurPicturesDecodeAndOtherBytesGiveNothing) {
    EXPECT_EQ(DecodeJpeg(LangHelpPicture1, LangHelpPicture1Size).size(), QSize(300, 190));
    EXPECT_EQ(DecodeJpeg(LangHelpPicture2, LangHelpPicture2Size).size(), QSize(300, 190));
    // Begins as a JPEG does and then breaks down, so looking at the start alone would not be
    // enough to turn it away.
    const unsigned char garbage[] = {0xFF, 0xD8, 0x12, 0x34, 0x56, 0x78, 0x9A};
    EXPECT_TRUE(DecodeJpeg(garbage, sizeof(garbage)).isNull());
    // A valid pointer with length 0 must count as no picture, although good data lies behind it.
    EXPECT_TRUE(DecodeJpeg(LangHelpPicture1, 0).isNull());
    EXPECT_TRUE(DecodeJpeg(LangHelpPicture1 + 2, LangHelpPicture1Size - 2).isNull()) << "no start marker";
}

}  // namespace
}  // namespace z2

#include "help_windows_test.moc"
