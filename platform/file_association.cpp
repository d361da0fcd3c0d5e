/*
 * Makes the program the user's default for its save types by writing files below the data and
 * configuration folders, takes them away again, and tells whether they are in place. Nothing is
 * remembered between calls: isRegistered compares the files on disk with what would be written for
 * the current program path, so a moved program counts as not registered. The file helpers turn
 * failures into AssociationError, which ends a registration or removal at the step that failed.
 */
#include "platform/file_association.h"

#include "platform/desktop_files.h"
#include "platform/document_icons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace z2 {

namespace {

// hicolor is the fallback icon theme of the desktop, searched whichever theme the user has chosen.
constexpr const char* IconFolder = "icons/hicolor/48x48";

std::string local(const QString& text) { return text.toStdString(); }

// A missing file reads as empty, which lets registration start mimeapps.list from nothing.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Written whole or not at all, so that a failure never leaves half a file.
void writeFile(const QString& path, const QByteArray& contents) {
    if (!QDir().mkpath(QFileInfo(path).path())) throw AssociationError("cannot make the folder of " + local(path));
    // QSaveFile writes to a temporary file that commit() puts in place of the old one. When a step
    // fails, the rest are skipped and the old contents stay.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw AssociationError("cannot write " + local(path) + ": " + local(file.errorString()));
}

void removeFile(const QString& path) {
    // A file that is already gone is no error, so a removal can be repeated or can follow a
    // registration that stopped halfway.
    if (QFile::exists(path) && !QFile::remove(path)) throw AssociationError("cannot remove " + local(path));
}

}  // namespace

AssociationFolders AssociationFolders::ofUser() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

FileAssociation::FileAssociation(AssociationFolders folders, QString programPath)
    : folders_(std::move(folders)), programPath_(std::move(programPath)) {}

QString FileAssociation::mimePackagePath() const {
    return folders_.dataHome + "/mime/packages/" + MimePackageName;
}
QString FileAssociation::desktopEntryPath() const { return folders_.dataHome + "/applications/" + DesktopEntryId; }
QString FileAssociation::mimeAppsPath() const { return folders_.configHome + "/mimeapps.list"; }
QString FileAssociation::iconPath(const QString& kind, const QString& name) const {
    return folders_.dataHome + '/' + IconFolder + '/' + kind + '/' + name + ".png";
}

bool FileAssociation::isRegistered() const {
    QByteArray entry;
    QByteArray alwaysQuotedEntry;
    try {
        entry = DesktopEntry(DesktopExec(programPath_));
        alwaysQuotedEntry = DesktopEntry(AlwaysQuotedDesktopExec(programPath_));
    } catch (const DesktopPathError&) {
        // Such a path cannot have been registered, so the answer is a plain no and not an error.
        return false;
    }
    if (contentsOf(mimePackagePath()) != MimePackageXml()) return false;
    const QByteArray written = contentsOf(desktopEntryPath());
    if (written != entry && written != alwaysQuotedEntry) return false;
    const QByteArray mimeApps = contentsOf(mimeAppsPath());
    // One type with another default, or without its icon file, makes the whole answer no. Icons
    // are only looked for; their contents are not compared.
    for (const SaveFileType& type : SaveFileTypes)
        if (!IsOurDefault(mimeApps, type.mimeType) || !QFile::exists(iconPath("mimetypes", DocumentIconName(type))))
            return false;
    return true;
}

void FileAssociation::registerTypes() const {
    // Built before the first write because it throws for a path that no entry can name, and the
    // disk must then be untouched.
    const QString exec = DesktopExec(programPath_);
    writeFile(mimePackagePath(), MimePackageXml());
    for (std::size_t i = 0; i < SaveFileTypes.size(); ++i)
        writeFile(iconPath("mimetypes", DocumentIconName(SaveFileTypes[i])), DocumentIconPng(static_cast<int>(i)));
    writeFile(iconPath("apps", ProgramIconName), ProgramIconPng());
    writeFile(desktopEntryPath(), DesktopEntry(exec));
    // Comes after the desktop entry, so the defaults do not name an entry that is not there yet.
    // The current contents go in because this file also holds the user's choices for other
    // programs.
    writeFile(mimeAppsPath(), WithOurDefaults(contentsOf(mimeAppsPath())));
    updateMimeDatabase();
}

void FileAssociation::unregisterTypes() const {
    // The default lines go before the entry they name, the reverse of registering. A missing
    // mimeapps.list is not created.
    if (QFile::exists(mimeAppsPath())) writeFile(mimeAppsPath(), WithoutOurDefaults(contentsOf(mimeAppsPath())));
    removeFile(desktopEntryPath());
    for (const SaveFileType& type : SaveFileTypes) removeFile(iconPath("mimetypes", DocumentIconName(type)));
    removeFile(iconPath("apps", ProgramIconName));
    // Asked before the removal, since afterwards the answer would be no; a repeated call then does
    // not start the update tool.
    const bool hadPackage = QFile::exists(mimePackagePath());
    removeFile(mimePackagePath());
    if (hadPackage) updateMimeDatabase();
}

// The program and its folder go as arguments; no shell reads them.
void FileAssociation::updateMimeDatabase() const {
    QProcess update;
    update.start("update-mime-database", {folders_.dataHome + "/mime"});
    // Blocks the caller for up to 30 seconds. A tool that cannot start, runs too long, crashes or
    // returns a nonzero code is a failure.
    if (!update.waitForFinished(30000) || update.exitStatus() != QProcess::NormalExit || update.exitCode() != 0)
        throw AssociationError("update-mime-database failed: " + local(update.errorString()));
}

}  // namespace z2
