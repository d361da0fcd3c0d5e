#pragma once

#include "savegame/errors.h"

#include <QByteArray>
#include <QString>

#include <array>

// The texts of the freedesktop files that tie the save files to the program:
// the MIME package of the four save types, the desktop entry and the default
// applications list of the user.
namespace z2 {

struct SaveFileType {
    const char* extension;  // ".gm1"
    const char* mimeType;   // "application/x-zorvak2-gm1"
    const char* comment;
};

// The four save types, in the order of their document icons 1 to 4.
extern const std::array<SaveFileType, 4> SaveFileTypes;

inline constexpr const char* DesktopEntryId = "zorvak2-save-editor.desktop";
inline constexpr const char* MimePackageName = "zorvak2-save-editor.xml";
inline constexpr const char* ProgramIconName = "zorvak2-save-editor";

// A program path that no desktop entry can name; the text says why.
class DesktopPathError : public EditorError {
public:
    using EditorError::EditorError;
};

// The icon name of a save type's documents: its MIME type with '-' for '/'.
QString DocumentIconName(const SaveFileType& type);

// The MIME package: each type with its glob, comment and document icon.
QByteArray MimePackageXml();

// The command of the desktop entry that opens one file with `program`, then
// " %f": the path as it stands, or quoted by the Desktop Entry rules when it
// holds a character they reserve (a blank, ', ", \, $, `, ~, |, &, ;, <, >,
// *, ?, #, a parenthesis): ", `, $ and \ escaped, then the string escape of \.
// An empty path, one that is no valid text, or one with a control character
// (a newline, say) or a % cannot be written and is a DesktopPathError whose
// text says why, in both languages.
QString DesktopExec(const QString& program);
// The command that entries were written with before: the path always quoted
// as above, then " %f". Such an entry still counts as ours.
QString AlwaysQuotedDesktopExec(const QString& program);

// The desktop entry of the program, started by the command `exec`.
QByteArray DesktopEntry(const QString& exec);

// The default applications list with our desktop entry as the default of the
// four save types, every other line kept as it was.
QByteArray WithOurDefaults(const QByteArray& mimeApps);
// The list without our defaults; another program's default for a save type,
// and every other line, stay.
QByteArray WithoutOurDefaults(const QByteArray& mimeApps);
// Whether the list names our desktop entry first as the default of `mimeType`.
bool IsOurDefault(const QByteArray& mimeApps, const char* mimeType);

}  // namespace z2
