// The file association in the user's data and config folders: the texts of
// its files, and registering, reading back and removing it in a temporary
// pair of folders.
#include <gtest/gtest.h>

#include "platform/desktop_files.h"
#include "platform/file_association.h"
#include "tests/fixtures/temp_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

#include <string_view>
#include <utility>

namespace z2 {
namespace {

// A path is put in quotes only if a character in it calls for that, and %f stays outside them.
// Inside the quotes a double quote, dollar, backtick or backslash takes a backslash before it.
// Each backslash is then doubled, because text values in a desktop entry have an escape of their
// own. So a dollar gets two backslashes in front, and a single backslash becomes four.
TEST(DesktopFiles, TheProgramIsQuotedOnlyWhenItHoldsACharacterTheRulesReserve) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/z2", "/usr/bin/z2 %f"},
        {"/opt/a-b_c.d+e=f,g@h:i!j[k]l{m}n^o/z2", "/opt/a-b_c.d+e=f,g@h:i!j[k]l{m}n^o/z2 %f"},
        {"/дом/z2", "/дом/z2 %f"},
        {"/x/\U0001F409/z2", "/x/\U0001F409/z2 %f"},
        {"/home/a b/z2", R"("/home/a b/z2" %f)"},
        {"/x/say \"hi\"", R"("/x/say \\"hi\\"" %f)"},
        {"/x/$HOME/`id`", R"("/x/\\$HOME/\\`id\\`" %f)"},
        {"/x/back\\slash", R"("/x/back\\\\slash" %f)"},
        {"/x/it's", R"("/x/it's" %f)"},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopExec(QString::fromUtf8(c.path)).toStdString(), c.exec);
    // Each of these forces the quotes by itself but takes no backslash inside them.
    for (const char reserved : std::string_view("><~|&;*?#()"))
        EXPECT_EQ(DesktopExec(QString("/x/a") + reserved).toStdString(), std::string("\"/x/a") + reserved + "\" %f");

    EXPECT_EQ(AlwaysQuotedDesktopExec("/usr/bin/z2").toStdString(), R"("/usr/bin/z2" %f)");
    // For a path that needs its quotes both functions give the same text. They differ only for one
    // that could stand bare.
    EXPECT_EQ(AlwaysQuotedDesktopExec("/x/$HOME/`id`"), DesktopExec("/x/$HOME/`id`"));
}

// Each path no desktop entry can name, with a word of the reason it is refused for.
TEST(DesktopFiles, AnUnnamablePathIsRefusedWithItsReason) {
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {"", "read as text"},
        {"/x/new\nline", "control character"},
        {"/x/tab\t", "control character"},
        {QString("/x/") + QChar(0x7F), "control character"},
        {QString("/x/") + QChar::ReplacementCharacter, "no text"},
        {QString("/x/") + QChar(0xD800) + "z2", "no text"},
        {"/x/100%", "%"},
    };
    // The replacement character is what a failed decoding leaves behind, and a lone surrogate has
    // no UTF-8 form, so both are refused as no text. A percent sign is refused because it begins a
    // field code such as %f.
    for (const auto& c : cases) {
        try {
            DesktopExec(c.path);
            // Reached only if the call above did not throw.
            ADD_FAILURE() << "named: " << c.path.toStdString();
        } catch (const DesktopPathError& e) {
            // text(1) is the English message and holds the word looked for. text(0) is the Russian
            // one and has to be different.
            EXPECT_NE(e.text(1).find(c.reason), std::string::npos) << e.text(1);
            EXPECT_NE(e.text(0), e.text(1)) << "said in Russian too";
        }
        EXPECT_THROW(AlwaysQuotedDesktopExec(c.path), DesktopPathError) << c.path.toStdString();
    }
}

TEST(DesktopFiles, OurDefaultsJoinAndLeaveTheListAlone) {
    // Holds two traps: one of our types in a group that is not about defaults, and another program
    // as the default for gx1.
    const QByteArray other = "[Added Associations]\n"
                             "application/x-zorvak2-gm1=viewer.desktop;\n"
                             "\n"
                             "[Default Applications]\n"
                             "text/plain=editor.desktop;\n"
                             "application/x-zorvak2-gx1=other.desktop;\n";
    // Our four lines go directly under the group's header, the old gx1 line is replaced, and
    // text/plain moves below them. The group above is untouched.
    const QByteArray ours = WithOurDefaults(other);
    EXPECT_EQ(ours, "[Added Associations]\n"
                    "application/x-zorvak2-gm1=viewer.desktop;\n"
                    "\n"
                    "[Default Applications]\n"
                    "application/x-zorvak2-gm1=zorvak2-save-editor.desktop;\n"
                    "application/x-zorvak2-gx1=zorvak2-save-editor.desktop;\n"
                    "application/x-zorvak2-gmc=zorvak2-save-editor.desktop;\n"
                    "application/x-zorvak2-gxc=zorvak2-save-editor.desktop;\n"
                    "text/plain=editor.desktop;\n");
    EXPECT_EQ(WithOurDefaults(ours), ours) << "again changes nothing";
    for (const SaveFileType& type : SaveFileTypes) EXPECT_TRUE(IsOurDefault(ours, type.mimeType));
    EXPECT_FALSE(IsOurDefault(other, "application/x-zorvak2-gm1")) << "another group's line does not count";

    // Takes out our four lines and nothing else. The gx1 default of other.desktop was replaced
    // when ours joined, and removing ours does not bring it back.
    const QByteArray removed = WithoutOurDefaults(ours);
    EXPECT_EQ(removed, "[Added Associations]\n"
                       "application/x-zorvak2-gm1=viewer.desktop;\n"
                       "\n"
                       "[Default Applications]\n"
                       "text/plain=editor.desktop;\n");
    EXPECT_EQ(WithoutOurDefaults(other), other) << "another program's default stays";
    EXPECT_EQ(WithOurDefaults(""), "[Default Applications]\n"
                                   "application/x-zorvak2-gm1=zorvak2-save-editor.desktop;\n"
                                   "application/x-zorvak2-gx1=zorvak2-save-editor.desktop;\n"
                                   "application/x-zorvak2-gmc=zorvak2-save-editor.desktop;\n"
                                   "application/x-zorvak2-gxc=zorvak2-save-editor.desktop;\n");
    // The text has no line end and no group for defaults, so it gets a line end, a blank line and
    // the group. The header with its line end is 23 bytes long, and mid(23) leaves it out because
    // the expected text already spells it.
    EXPECT_EQ(WithOurDefaults("text/plain=a.desktop;"), "text/plain=a.desktop;\n\n[Default Applications]\n" +
                                                            WithOurDefaults("").mid(23));
}

// Works in a temporary folder of its own, with data and config folders below it instead of the
// user's. Neither exists until something is written there, which lets a test tell that a refused
// registration made nothing.
class FileAssociationTest : public ::testing::Test {
protected:
    QString root() const { return QString::fromStdString(folders.path()); }
    QString data() const { return root() + "/data"; }
    QString config() const { return root() + "/config"; }
    // Makes a new object for each call, so isRegistered() has to answer from the files and not
    // from what an earlier object remembers. The program need not exist at the path.
    FileAssociation association(const QString& program = "/opt/zorvak2/Zorvak2Editor") const {
        return FileAssociation({data(), config()}, program);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        // A file that cannot be opened reads as empty, the same as an empty file. Tests that care
        // whether a file is gone therefore ask QFile::exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes) {
        // Drops the last part of the path and makes the folders before it: for /a/b/c.txt that is
        // /a/b.
        QDir().mkpath(path.section('/', 0, -2));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString mimeApps() const { return config() + "/mimeapps.list"; }
    QString entry() const { return data() + "/applications/zorvak2-save-editor.desktop"; }
    QString package() const { return data() + "/mime/packages/zorvak2-save-editor.xml"; }
    // The name includes the folder of its kind, as in apps/zorvak2-save-editor.
    QString icon(const char* name) const { return data() + "/icons/hicolor/48x48/" + name + ".png"; }

    // What a fresh process's MIME database says of each file name.
    QStringList mimeTypesOf(const QStringList& names) const {
        // A separate process, because the MIME database of this one may have read its files before
        // the test wrote ours.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Replaces only the user's data folder. The system's own types stay known, so notes.txt
        // can still be recognised as text/plain.
        environment.insert("XDG_DATA_HOME", data());
        child.setProcessEnvironment(environment);
        // The file names are passed as arguments, and the answer is read as one type per line in
        // the same order.
        child.start(Z2_MIME_TYPE_OF, names);
        EXPECT_TRUE(child.waitForFinished(30000));
        return QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    // The blank in the file name shows whether the path arrives as one argument: split in two, it
    // would give two lines and not the one expected.
    QString save() const { return root() + "/saves/Saved game.gm1"; }

    // Registers a stand-in program in `folder`, opens a save with `launcher` as
    // the desktop `desktop` would, in the test's own home and folders, and
    // returns the arguments the stand-in was started with.
    QStringList launched(const QString& folder, const QStringList& launcher,
                         const QList<std::pair<QString, QString>>& desktop = {}) {
        const QString program = root() + '/' + folder + "/Zorvak2Editor";
        // It writes its arguments beside itself, whole or not at all.
        write(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.new\" && mv \"$0.new\" \"$0.args\"\n");
        // A newly written file may not be executed, so the owner's right to run it is added before
        // anything tries to start it.
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        // Registers this very script as the program, so the desktop entry that the launcher finds
        // leads to it.
        association(program).registerTypes();
        write(save(), "a stand-in save");

        // Starts empty and not as a copy of the machine's, so the desktop session running the
        // tests has no say in how the launcher behaves. PATH is taken over so that the launcher
        // and the shell's commands are found.
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("HOME", root() + "/home");
        environment.insert("XDG_DATA_HOME", data());
        environment.insert("XDG_CONFIG_HOME", config());
        // Set last, so a value given by the test wins over those above.
        for (const auto& [name, value] : desktop) environment.insert(name, value);
        QProcess child;
        child.setProcessEnvironment(environment);
        // The first word is the command, the others go before the path: gio and open become "gio
        // open" followed by the save.
        child.start(launcher.front(), launcher.mid(1) << save());
        EXPECT_TRUE(child.waitForFinished(30000)) << folder.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << folder.toStdString() << ": " << child.readAllStandardError().toStdString();
        // A launcher may return as soon as it has started the program.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(program + ".args"); }, 30000)) << folder.toStdString();
        // The script prints one argument per line, so the list holds exactly what it was started
        // with.
        return QString::fromUtf8(read(program + ".args")).split('\n', Qt::SkipEmptyParts);
    }

    fixtures::TempFolder folders;
};

TEST_F(FileAssociationTest, RegisteringWritesOurFilesAndTheDatabaseKnowsTheTypes) {
    // A list that already has another program's default, to show that registering adds to the file
    // and does not replace it.
    write(mimeApps(), "[Default Applications]\ntext/plain=editor.desktop;\n");
    EXPECT_FALSE(association().isRegistered());
    association().registerTypes();
    EXPECT_TRUE(association().isRegistered());

    EXPECT_EQ(read(package()), MimePackageXml());
    const QByteArray desktop = read(entry());
    // The line ends on both sides make this match a whole line, so nothing may stand after %f.
    EXPECT_TRUE(desktop.contains("\nExec=/opt/zorvak2/Zorvak2Editor %f\n")) << desktop.toStdString();
    EXPECT_TRUE(desktop.contains("\nCategories=Game;\n")) << "one main category, so menus list it once";
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-zorvak2-gm1;application/x-zorvak2-gx1;"
                                 "application/x-zorvak2-gmc;application/x-zorvak2-gxc;\n"));
    EXPECT_TRUE(read(mimeApps()).contains("text/plain=editor.desktop;\n")) << "an unrelated entry stays";
    // Only the first bytes of each icon are looked at. That is enough to tell a PNG from the empty
    // text that read() gives for a file that is not there.
    for (const char* name : {"mimetypes/application-x-zorvak2-gm1", "mimetypes/application-x-zorvak2-gxc",
                             "apps/zorvak2-save-editor"})
        EXPECT_TRUE(read(icon(name)).startsWith("\x89PNG")) << name;

    // The four types come from the package just written, and text/plain from the system, which our
    // package must not disturb.
    EXPECT_EQ(mimeTypesOf({"a.gm1", "b.gx1", "c.gmc", "campaign.gxc", "notes.txt"}),
              (QStringList{"application/x-zorvak2-gm1", "application/x-zorvak2-gx1", "application/x-zorvak2-gmc",
                           "application/x-zorvak2-gxc", "text/plain"}));

    // The three files are joined into one text, so a change in one of them shows.
    const QByteArray before = read(mimeApps()) + read(entry()) + read(package());
    association().registerTypes();
    EXPECT_EQ(read(mimeApps()) + read(entry()) + read(package()), before) << "registering again changes nothing";
}

TEST_F(FileAssociationTest, OnlyAllFourTypesOfThisProgramCount) {
    association().registerTypes();
    // The files are all in place, but the entry names the program at its old path.
    EXPECT_FALSE(association("/elsewhere/Zorvak2Editor").isRegistered()) << "the program moved";

    const QByteArray defaults = read(mimeApps());
    QByteArray taken = defaults;
    // Changes one of the four types, so this fails if isRegistered() is content with some of them.
    taken.replace("application/x-zorvak2-gmc=zorvak2-save-editor.desktop;", "application/x-zorvak2-gmc=other.desktop;");
    write(mimeApps(), taken);
    EXPECT_FALSE(association().isRegistered()) << "another program opens .gmc";
    write(mimeApps(), defaults);
    // Makes sure that the list is whole again. Otherwise the check after the icon is removed would
    // pass because of the earlier change.
    ASSERT_TRUE(association().isRegistered());

    QFile::remove(icon("mimetypes/application-x-zorvak2-gxc"));
    EXPECT_FALSE(association().isRegistered()) << "a document icon is missing";
}

TEST_F(FileAssociationTest, RemovingTakesAwayOnlyOurs) {
    write(mimeApps(), "[Default Applications]\ntext/plain=editor.desktop;\n");
    write(data() + "/applications/other.desktop", "[Desktop Entry]\n");
    association().registerTypes();
    association().unregisterTypes();
    EXPECT_FALSE(association().isRegistered());
    for (const QString& path : {entry(), package(), icon("mimetypes/application-x-zorvak2-gm1"),
                                icon("apps/zorvak2-save-editor")})
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    // The file is back to the bytes it had before, with no empty lines or group left over.
    EXPECT_EQ(read(mimeApps()), "[Default Applications]\ntext/plain=editor.desktop;\n");
    EXPECT_TRUE(QFile::exists(data() + "/applications/other.desktop"));
    // Asked of a new process, so this also covers what the MIME database reads besides the package
    // file.
    EXPECT_NE(mimeTypesOf({"c.gxc"}), QStringList{"application/x-zorvak2-gxc"});

    EXPECT_NO_THROW(association().unregisterTypes()) << "removing when nothing is registered";
}

TEST_F(FileAssociationTest, AFailureIsAnErrorAndAnUnnamablePathWritesNothing) {
    // A plain file in the folder's place makes creating folders below it fail for any user, which
    // taking away permissions would not do for root.
    write(data(), "a file where the folder should be");
    EXPECT_THROW(association().registerTypes(), AssociationError);
    // Cleared away so that the checks below speak of what registering itself makes.
    QFile::remove(data());

    // An empty path is what the system gives for a program whose path is no UTF-8.
    for (const QString& unnamable :
         {QString("/opt/new\nline/Zorvak2Editor"), QString(), QString("/opt/100%/Zorvak2Editor")}) {
        // The path has to be checked before the first folder is made, since neither folder may
        // exist afterwards.
        EXPECT_THROW(association(unnamable).registerTypes(), DesktopPathError) << unnamable.toStdString();
        EXPECT_FALSE(QDir(data()).exists()) << unnamable.toStdString();
        EXPECT_FALSE(QDir(config()).exists()) << unnamable.toStdString();
        // Asking is no error, though registering is: a path that no entry can name is simply not
        // registered.
        EXPECT_FALSE(association(unnamable).isRegistered()) << unnamable.toStdString();
    }
}

TEST_F(FileAssociationTest, APathWithBlanksQuotesDollarsAndCyrillicRegisters) {
    const QString program = QString::fromUtf8("/opt/Зорвак 2/\"$HOME\" `x`/Zorvak2Editor");
    association(program).registerTypes();
    EXPECT_TRUE(association(program).isRegistered());
    // The blank only needs the quotes, and the Cyrillic letters stay as they are. The inner
    // quotes, the dollar and the backticks each get a doubled backslash.
    EXPECT_TRUE(read(entry()).contains(R"(Exec="/opt/Зорвак 2/\\"\\$HOME\\" \\`x\\`/Zorvak2Editor" %f)"))
        << read(entry()).toStdString();
}

TEST_F(FileAssociationTest, AnEntryWrittenWithThePathAlwaysQuotedIsStillOurs) {
    association().registerTypes();
    const QByteArray bare = read(entry());
    // Gives a copy of the entry with another Exec line and leaves the rest as registering wrote
    // it, so only that line can decide the answer.
    const auto withExec = [&](const QByteArray& exec) {
        return QByteArray(bare).replace("\nExec=/opt/zorvak2/Zorvak2Editor %f\n", "\nExec=" + exec + '\n');
    };
    const QByteArray quoted = withExec(R"("/opt/zorvak2/Zorvak2Editor" %f)");
    // replace() does nothing if the line is not found. Without this check the test would then pass
    // on the bare entry.
    ASSERT_NE(quoted, bare);
    write(entry(), quoted);
    EXPECT_TRUE(association().isRegistered()) << "the tick at start";

    // Each differs in one point from the quoted form that is accepted: single quotes, another
    // path, an extra argument, %F for %f, and two blanks. The command is matched as exact text,
    // not by its meaning.
    for (const QByteArray& notOurs : {QByteArray(R"('/opt/zorvak2/Zorvak2Editor' %f)"),
                                      QByteArray(R"("/elsewhere/Zorvak2Editor" %f)"),
                                      QByteArray(R"("/opt/zorvak2/Zorvak2Editor" --new %f)"),
                                      QByteArray(R"("/opt/zorvak2/Zorvak2Editor" %F)"),
                                      QByteArray(R"("/opt/zorvak2/Zorvak2Editor"  %f)")}) {
        write(entry(), withExec(notOurs));
        EXPECT_FALSE(association().isRegistered()) << notOurs.toStdString();
    }

    // The loop left a foreign entry in the file, so the quoted one is put back before it is
    // removed.
    write(entry(), quoted);
    association().unregisterTypes();
    EXPECT_FALSE(QFile::exists(entry())) << "the second click takes it away";
    EXPECT_FALSE(association().isRegistered());
}

TEST_F(FileAssociationTest, GioStartsTheProgramOfAPlainOrAQuotedPath) {
    if (QStandardPaths::findExecutable("gio").isEmpty()) GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    // The second folder has a blank, brackets, both kinds of quote, a dollar, a backslash and
    // backticks in its name. The program starts only if gio undoes both layers of escapes and
    // takes $HOME and `x` as plain letters of the path.
    for (const QString& folder : {QString("plain"), QString(R"(Zorvak II (it's "$HOME" \ `x`))")})
        EXPECT_EQ(launched(folder, {"gio", "open"}), QStringList{save()}) << folder.toStdString();
}

// As under a plain window manager: xdg-open knows no desktop and takes the
// program's word of the command as it stands, so only a bare path can start.
TEST_F(FileAssociationTest, XdgOpenWithNoKnownDesktopStartsTheProgramOfAPlainPath) {
    // Its generic mode learns a file's type from mimetype (libfile-mimeinfo-perl).
    for (const char* needed : {"xdg-open", "mimetype"})
        if (QStandardPaths::findExecutable(needed).isEmpty())
            GTEST_SKIP() << needed << " is not installed (xdg-utils, libfile-mimeinfo-perl)";
    // A display must be named for it to look for the type's program; nothing connects to it.
    EXPECT_EQ(launched("plain", {"xdg-open"}, {{"XDG_CURRENT_DESKTOP", "X-Generic"}, {"DISPLAY", ":0"}}),
              QStringList{save()});
}

}  // namespace
}  // namespace z2
