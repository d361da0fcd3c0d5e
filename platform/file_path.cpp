/*
 * Turns names into absolute byte paths, so that a file whose name is not valid text can still be
 * opened. Names that are not empty end up in fullPath(): bytes directly, text after the bytes
 * behind each unreadable part have been looked up in its folder. text() goes the other way and can
 * lose bytes, which is why fromText() has to search instead of just encoding.
 */
#include "platform/file_path.h"

#include "savegame/errors.h"

#include <QFile>

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace z2 {

namespace {

QByteArray currentFolder() {
    std::vector<char> buffer(4096);
    // ERANGE means the buffer is too short, so it doubles, 4096 to 8192 and so on. Another error,
    // such as a deleted current folder, falls back to the root.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
}

// The full form of a name: the current folder in front of a relative one;
// "." parts and repeated slashes dropped, which never changes the file named.
QByteArray fullPath(const QByteArray& bytes) {
    const QByteArray joined = bytes.startsWith('/') ? bytes : currentFolder() + '/' + bytes;
    QByteArray full;
    for (const QByteArray& part : joined.split('/')) {
        // A ".." part is kept: after a symbolic link, dropping it together with the part before
        // could name another file. In folder "/home", "./a//b" becomes "/home/a/b".
        if (part.isEmpty() || part == ".") continue;
        full += '/' + part;
    }
    return full.isEmpty() ? QByteArray("/") : full;
}

// The entries of `folder` whose names read as `name`.
std::vector<QByteArray> entriesReadingAs(const QByteArray& folder, const QString& name) {
    std::vector<QByteArray> found;
    // The path is still empty when the first part of an absolute name is looked up, so empty means
    // the root here.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.isEmpty() ? "/" : folder.constData()), ::closedir);
    // A folder that cannot be opened gives no matches, which fromText() reports as a ReadError.
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray entryName(entry->d_name);
        if (QFile::decodeName(entryName) == name) found.push_back(entryName);
    }
    return found;
}

[[noreturn]] void notOneFile(const QString& text) {
    const std::string shown = text.toStdString();
    throw ReadError(LocalText{
        "Не удаётся определить файл по имени «" + shown +
            "»: в имени есть байты, которые нельзя прочитать как текст, и показанное имя не ведёт ровно к "
            "одному файлу. Переименуйте файл или откройте его из командной строки.",
        "Cannot tell which file is named \"" + shown +
            "\": the name holds bytes that read as no text, and the name shown does not lead to exactly one "
            "file. Rename the file or open it from the command line."});
}

}  // namespace

FilePath FilePath::fromNative(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    return FilePath(fullPath(bytes));
}

FilePath FilePath::fromText(const QString& text) {
    if (!text.contains(QChar::ReplacementCharacter)) return fromNative(QFile::encodeName(text));
    // The path grows part by part, as each lookup needs the real bytes of the folders before it.
    QByteArray path = text.startsWith('/') ? QByteArray() : fullPath(".");
    for (const QString& part : text.split('/', Qt::SkipEmptyParts)) {
        if (!part.contains(QChar::ReplacementCharacter)) {
            path += '/' + QFile::encodeName(part);
            continue;
        }
        const std::vector<QByteArray> entries = entriesReadingAs(path, part);
        // Several matches are refused like none: names that differ only in one invalid byte, 0xFE
        // against 0xFF, read as the same text.
        if (entries.size() != 1) notOneFile(text);
        path += '/' + entries.front();
    }
    return fromNative(path);
}

QString FilePath::text() const { return QFile::decodeName(native_); }

}  // namespace z2
