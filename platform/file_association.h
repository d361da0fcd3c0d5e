#pragma once

#include "savegame/errors.h"

#include <QString>

namespace z2 {

// Writing or removing the association failed; what() says which file or step.
class AssociationError : public EditorError {
public:
    using EditorError::EditorError;
};

// The user's own folders the association lives in (XDG_DATA_HOME and
// XDG_CONFIG_HOME, or their defaults); nothing outside them is touched, so
// no administrator is needed.
struct AssociationFolders {
    QString dataHome;
    QString configHome;
    static AssociationFolders ofUser();
};

// The association of the four save types with one program file: a MIME
// package, a desktop entry starting the program, the document and program
// icons, and the default-application lines of the user. Registering writes
// only these files and lines; removing takes away only them.
class FileAssociation {
public:
    FileAssociation(AssociationFolders folders, QString programPath);

    // Every one of the four types opens with this program file: the package
    // and the entry are ours as written for it (the entry also as it was
    // written with the path always quoted), and each type's default is our entry.
    bool isRegistered() const;

    // AssociationError when a file cannot be written or the MIME database
    // cannot be brought up to date; what was written before stays.
    // DesktopPathError for a program path no desktop entry can name, before
    // anything is written.
    void registerTypes() const;
    void unregisterTypes() const;

private:
    QString mimePackagePath() const;
    QString desktopEntryPath() const;
    QString mimeAppsPath() const;
    QString iconPath(const QString& kind, const QString& name) const;
    void updateMimeDatabase() const;

    AssociationFolders folders_;
    QString programPath_;
};

}  // namespace z2
