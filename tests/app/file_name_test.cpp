// Files are opened by the bytes of their names, also names that are no UTF-8.
#include "file_fixture.h"

#include <QLineEdit>

#include <QFile>

#include <unistd.h>

#include <filesystem>

namespace z2 {
namespace {

using fixtures::TempFolder;

// Two names that read alike: a byte that is no UTF-8, and the replacement
// character itself, spelled in UTF-8.
const std::string NotText = "save\xff.gx1";
const std::string Twin = "save\xef\xbf\xbd.gx1";

// The fixture does not start the window: the tests do, because some pass a file name on the
// command line, and the files written by SetUp must exist by then.
class FileNames : public FileTest {
protected:
    std::string notText() const { return folder.path() + "/" + NotText; }
    std::string twin() const { return folder.path() + "/" + Twin; }

    TempFolder folder;
    // Another kind than notTextBytes, so that opening or writing the wrong one of the two files
    // shows in the bytes.
    const Bytes twinBytes = SaveBuilder(SaveFileKind::BaseSingle).build();
    const Bytes notTextBytes = SaveBuilder().build();

    void SetUp() override {
        folder.write(NotText, notTextBytes);
        folder.write(Twin, twinBytes);
    }

    // Edits and saves the loaded file: only the file named may change.
    void saveAnEdit() {
        editDate(12);
        control<QToolButton>("SaveButton").click();
        ASSERT_TRUE(prompter.errors().isEmpty());
        EXPECT_TRUE(fixtures::readFile(notText()) == SaveBuilder().set(DateDay, 12).build());
        EXPECT_TRUE(fixtures::readFile(twin()) == twinBytes) << "its twin is untouched";
    }
};

TEST_F(FileNames, ACommandLineNameThatIsNoTextOpensAndSavesThatFile) {
    start(QLocale(QLocale::English, QLocale::UnitedStates), {QByteArray::fromStdString(notText())});
    EXPECT_EQ(form->LastFileName().native(), QByteArray::fromStdString(notText()));
    saveAnEdit();
}

TEST_F(FileNames, ADroppedNameThatIsNoTextOpensAndSavesThatFile) {
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    // Percent-encoding turns the byte FF into %FF, so it travels in the URL without being decoded
    // as text; the slashes are exempted and stay path separators.
    drop({QUrl::fromEncoded(QByteArray("file://") + QByteArray::fromStdString(notText()).toPercentEncoding("/"))});
    EXPECT_EQ(form->LastFileName().native(), QByteArray::fromStdString(notText()));
    saveAnEdit();
}

TEST_F(FileNames, ADialogNameThatCouldBeEitherFileIsRefusedAndTheLoadedFileStays) {
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    TempFile loaded(SaveBuilder().build());
    open(loaded.path());
    // Decoding replaces the byte FF by U+FFFD, the very character in the twin's name, so the
    // dialog's text fits both files and the original byte is lost.
    prompter.chooseFile(QFile::decodeName(QByteArray::fromStdString(notText())));

    control<QAction>("OpenMenu").trigger();

    ASSERT_EQ(prompter.errors().size(), 1);
    EXPECT_TRUE(prompter.errors().front().contains("Cannot tell which file"));
    EXPECT_EQ(form->LastFileName().text(), QString::fromStdString(loaded.path()));
    EXPECT_TRUE(state.SaveStream.isOpen());
}

TEST_F(FileNames, ARelativeCommandLineNameShowsTheFullPath) {
    // The working directory belongs to the whole process, so it is remembered here and put back
    // for the tests that follow.
    const std::string before = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    // Asked of the system after the change, because it may spell the folder differently from
    // folder.path(), for instance with symbolic links resolved.
    const std::string full = std::filesystem::current_path().string() + "/plain.gx1";
    folder.write("plain.gx1", SaveBuilder().build());
    // Has to run before the directory is changed back, or the relative name would point to another
    // place.
    start(QLocale(QLocale::English, QLocale::UnitedStates), {"./plain.gx1"});
    ASSERT_EQ(::chdir(before.c_str()), 0);

    EXPECT_TRUE(prompter.errors().isEmpty());
    EXPECT_EQ(control<QLineEdit>("MapPath").text(), QString::fromStdString(full));
}

}  // namespace
}  // namespace z2
