// The Settings menu's association item through the main window: a click
// registers or removes, the next start reads it back, and a failure keeps
// the tick with the error shown. The user's folders are the test's own.
#include "tests/app/form_fixture.h"

#include "platform/file_association.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace z2 {
namespace {

// item() looks the action up anew on each call, so a test can destroy the window and start another
// without keeping a stale reference. ofThisProgram() builds its own FileAssociation for the
// running test binary, so isRegistered() is asked apart from the menu's tick.
class AssociationMenuTest : public FormTest {
protected:
    QAction& item() { return control<QAction>("RegExt"); }
    static FileAssociation ofThisProgram() {
        return FileAssociation(AssociationFolders::ofUser(), QCoreApplication::applicationFilePath());
    }
};

TEST_F(AssociationMenuTest, AClickRegistersTheNextStartSeesItAndAnotherRemoves) {
    start();
    ASSERT_FALSE(item().isChecked());
    item().trigger();
    EXPECT_TRUE(item().isChecked());
    EXPECT_TRUE(ofThisProgram().isRegistered());
    EXPECT_TRUE(prompter.errors().isEmpty());

    // The first window is destroyed before the second starts, so the tick checked next cannot be
    // left over from the old action.
    form.reset();
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(item().isChecked()) << "read back at start";
    item().trigger();
    EXPECT_FALSE(item().isChecked());
    EXPECT_FALSE(ofThisProgram().isRegistered());
    EXPECT_TRUE(prompter.errors().isEmpty());
}

TEST_F(AssociationMenuTest, AnEntryWithTheProgramQuotedIsTickedAtStartAndTheClickRemovesIt) {
    // Registered directly, with no window, so that the entry file exists to be edited before the
    // start under test.
    ofThisProgram().registerTypes();
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          "/applications/zorvak2-save-editor.desktop";
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray program = QCoreApplication::applicationFilePath().toUtf8();
    // The line breaks at both ends tie the match to a whole Exec line: for a program /tmp/t,
    // Exec=/tmp/t %f becomes Exec="/tmp/t" %f.
    const QByteArray bare = "\nExec=" + program + " %f\n";
    QByteArray quoted = file.readAll();
    file.close();
    // Without the bare line the replacement below would change nothing. The entry is removed
    // before the skip so that it does not outlive this test.
    if (!quoted.contains(bare)) {
        ofThisProgram().unregisterTypes();
        GTEST_SKIP() << "the test program's path is quoted anyway";
    }
    quoted.replace(bare, "\nExec=\"" + program + "\" %f\n");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(quoted);
    file.close();

    start(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(item().isChecked());
    item().trigger();
    EXPECT_FALSE(item().isChecked());
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_TRUE(prompter.errors().isEmpty());
}

TEST_F(AssociationMenuTest, AFailureKeepsTheTickAndSaysWhy) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The folder has to go first, because a file cannot be created under a name that a directory
    // holds.
    QDir(data).removeRecursively();
    QFile blocker(data);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the data folder should be";
    blocker.close();
    start(QLocale(QLocale::English, QLocale::UnitedStates));
    item().trigger();
    EXPECT_FALSE(item().isChecked());
    ASSERT_EQ(prompter.errors().size(), 1);
    EXPECT_TRUE(prompter.errors().front().startsWith("Registry I/O error\r\n\r\ncannot "));
    // Frees the path, so that the data folder can be created there again.
    QFile::remove(data);
}

}  // namespace
}  // namespace z2
