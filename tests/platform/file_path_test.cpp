/*
 * Checks that a file name survives as exact bytes while its text form is only for showing. Paths
 * are built from native bytes, or from text that has to be matched to a file on disk. The hard
 * case is two names whose bytes differ but whose text is the same.
 */
#include "platform/file_path.h"

#include "savegame/errors.h"
#include "tests/fixtures/temp_file.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <string>

namespace z2 {
namespace {

using fixtures::TempFolder;

// Two names that read alike: a byte that is no UTF-8, and the replacement
// character itself, spelled in UTF-8.
const std::string NotText = "save\xff.gx1";
// The bytes EF BF BD are U+FFFD in UTF-8, the same character that decoding puts in place of the
// stray FF, so both names decode to Shown.
const std::string Twin = "save\xef\xbf\xbd.gx1";
const QString Shown = QString("save") + QChar::ReplacementCharacter + ".gx1";

QByteArray bytesOf(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

TEST(FilePath, KeepsTheBytesOfANameAndShowsThemAsText) {
    const FilePath path = FilePath::fromNative(bytesOf("/saves/" + NotText));
    EXPECT_EQ(path.native(), bytesOf("/saves/" + NotText));
    EXPECT_EQ(path.text(), "/saves/" + Shown);
    EXPECT_TRUE(FilePath::fromNative({}).isEmpty());
}

TEST(FilePath, ARelativeNameBecomesTheFullPathFromTheCurrentFolder) {
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    EXPECT_EQ(FilePath::fromNative("saves/a.gx1").native(), here + "/saves/a.gx1");
    // A leading "./" and a doubled slash are dropped, as neither can change which file is meant.
    EXPECT_EQ(FilePath::fromNative("./saves//a.gx1").native(), here + "/saves/a.gx1");
    EXPECT_EQ(FilePath::fromNative("/saves/../a.gx1").native(), "/saves/../a.gx1") << "'..' stays: a link may stand before it";
}

TEST(FilePath, ATextNameLeadsToTheOneFileThatReadsSo) {
    const struct {
        const char* what;
        QString asked;
        std::vector<std::string> files;
        std::string opened;  // empty: refused
    } cases[] = {
        {"a name that is text", "plain.gx1", {"plain.gx1", NotText}, "plain.gx1"},
        {"only the byte that is no text", Shown, {NotText}, NotText},
        {"only the twin", Shown, {Twin}, Twin},
        {"both: no way to tell", Shown, {NotText, Twin}, ""},
        {"neither", Shown, {"plain.gx1"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        for (const std::string& file : c.files) folder.write(file, {1, 2, 3});
        // The folder's own path is decoded too, so that the request is text from end to end.
        const QString asked = QFile::decodeName(bytesOf(folder.path())) + "/" + c.asked;
        // An ambiguous name and a missing one are refused alike with ReadError, rather than
        // opening a file by guess.
        if (c.opened.empty())
            EXPECT_THROW(FilePath::fromText(asked), ReadError);
        else
            EXPECT_EQ(FilePath::fromText(asked).native(), bytesOf(folder.path() + "/" + c.opened));
    }
}

}  // namespace
}  // namespace z2
