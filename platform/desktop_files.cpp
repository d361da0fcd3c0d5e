/*
 * Composes and edits the desktop integration texts purely in memory; reading and writing the files
 * is left to the caller. One table of save types feeds the MIME package, the desktop entry and the
 * edits of the defaults list, so the three agree on the type names. The functions on the defaults
 * list share one line walker that tracks the current group, and the two that rewrite it pass on
 * unrelated lines unchanged. Both command builders refuse an unnamable path before they compose
 * anything.
 */
#include "platform/desktop_files.h"

#include <QList>

#include <algorithm>

namespace z2 {

namespace {

constexpr const char* DefaultsGroup = "[Default Applications]";

// For the first type: "application/x-zorvak2-gm1=zorvak2-save-editor.desktop;".
QByteArray ourDefaultLine(const SaveFileType& type) {
    return QByteArray(type.mimeType) + '=' + DesktopEntryId + ';';
}

// The key of a "key=value" line, blanks around it dropped; empty for other lines.
QByteArray keyOf(const QByteArray& line) {
    // An empty key matches no save type, so comments and blank lines are never taken for a
    // default.
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

// "key=a.desktop;b.desktop;" gives "a.desktop". Callers check the key first, since a line without
// '=' would be read whole as the value.
QByteArray firstValueOf(const QByteArray& line) {
    const QByteArray value = line.mid(line.indexOf('=') + 1).trimmed();
    return value.left(value.indexOf(';') < 0 ? value.size() : value.indexOf(';')).trimmed();
}

bool isGroupHeader(const QByteArray& line) { return line.trimmed().startsWith('['); }

const SaveFileType* saveTypeOf(const QByteArray& key) {
    for (const SaveFileType& type : SaveFileTypes)
        if (key == type.mimeType) return &type;
    return nullptr;
}

// Calls `visit` with each line of the defaults group and whether it stands in it.
template <class Visit>
void eachLine(const QList<QByteArray>& lines, Visit visit) {
    // Lines before the first header count as outside the group. A header is itself passed with
    // false, so it is never dropped as an entry, and a group that appears twice counts both times.
    bool inDefaults = false;
    for (const QByteArray& line : lines) {
        if (isGroupHeader(line)) inDefaults = line.trimmed() == DefaultsGroup;
        visit(line, inDefaults && !isGroupHeader(line));
    }
}

QList<QByteArray> linesOf(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    // Splitting "a\nb\n" leaves an empty piece after the last newline. Only that one is dropped,
    // so blank lines at the end survive; joined() puts the newline back.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

// The paths no desktop entry can name, each with the reason, in Russian and English.
const struct {
    // The table is searched in order and the first entry that holds gives the reason shown.
    bool (*holds)(const QString& program);
    const char* ru;
    const char* en;
} UnnamablePaths[] = {
    {[](const QString& program) { return program.isEmpty(); },
     "Путь к программе не удалось прочитать как текст (так бывает, когда имя папки или файла записано не в UTF-8).",
     "The program's own path could not be read as text (as happens when a folder or file name is not UTF-8)."},
    // A lone surrogate or U+FFFD stands for bytes of the name that are no text.
    {[](const QString& program) { return !program.isValidUtf16() || program.contains(QChar::ReplacementCharacter); },
     "В пути к программе есть байты, которые не являются текстом.",
     "The program's path holds bytes that are no text."},
    {[](const QString& program) { return std::any_of(program.begin(), program.end(), isControl); },
     "В пути к программе есть управляющий символ (перевод строки, табуляция).",
     "The program's path holds a control character (a line break, a tab)."},
    // The rules write a % as "%%", but file managers look for the program
    // under the doubled name and refuse the whole entry.
    {[](const QString& program) { return program.contains('%'); },
     "В пути к программе есть знак %, с которым её не запускают файловые менеджеры.",
     "The program's path holds a %, with which file managers do not start it."},
};

void refuseUnnamable(const QString& program) {
    for (const auto& unnamable : UnnamablePaths)
        if (unnamable.holds(program)) throw DesktopPathError(LocalText{unnamable.ru, unnamable.en});
}

// The characters for which a desktop entry's command must quote a word. Any
// other word stays bare: some launchers take the program's word as it stands,
// quotes and all.
constexpr QStringView ReservedInExec = u" \t\n\"'\\><~|&;$*?#()`";

// The program between double quotes, ", `, $ and \ escaped, then the string
// escape of every \ that the quoting leaves.
QString quoted(const QString& program) {
    // The path /a b$ first becomes "/a b\$" with its quotes, and then "/a b\\$". The doubling has
    // to come last, because it must also cover the backslashes added in the loop; a backslash in
    // the path itself ends up as four.
    QString word = "\"";
    for (const QChar c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') word += '\\';
        word += c;
    }
    word += '"';
    return word.replace('\\', "\\\\");
}

// No lines give an empty text, not a lone newline. Any other text ends in a newline, even if the
// one read did not.
QByteArray joined(const QList<QByteArray>& lines) { return lines.isEmpty() ? QByteArray() : lines.join('\n') + '\n'; }

}  // namespace

// These strings go into the XML as they stand, so they must hold no character that XML reserves,
// such as & or <.
const std::array<SaveFileType, 4> SaveFileTypes{{
    {".gm1", "application/x-zorvak2-gm1", "Zorvak II: Vantreth saved game"},
    {".gx1", "application/x-zorvak2-gx1", "Zorvak II: Orlimund saved game"},
    {".gmc", "application/x-zorvak2-gmc", "Zorvak II: Vantreth saved campaign"},
    {".gxc", "application/x-zorvak2-gxc", "Zorvak II: Orlimund saved campaign"},
}};

QString DocumentIconName(const SaveFileType& type) { return QString::fromLatin1(type.mimeType).replace('/', '-'); }

QByteArray MimePackageXml() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const SaveFileType& type : SaveFileTypes) {
        xml += QByteArray("  <mime-type type=\"") + type.mimeType + "\">\n";
        xml += QByteArray("    <comment>") + type.comment + "</comment>\n";
        // The name has to come from DocumentIconName(), so that the package refers to the icon by
        // the same name as other users of that function.
        xml += "    <icon name=\"" + DocumentIconName(type).toLatin1() + "\"/>\n";
        xml += QByteArray("    <glob pattern=\"*") + type.extension + "\"/>\n";
        xml += "  </mime-type>\n";
    }
    return xml + "</mime-info>\n";
}

QString DesktopExec(const QString& program) {
    refuseUnnamable(program);
    const auto isReserved = [](QChar c) { return ReservedInExec.contains(c); };
    // "/opt/editor" gives "/opt/editor %f", while "/opt/my editor" gets quotes around the path.
    // The %f stays outside them, as a word of its own.
    return (std::any_of(program.begin(), program.end(), isReserved) ? quoted(program) : program) + " %f";
}

QString AlwaysQuotedDesktopExec(const QString& program) {
    refuseUnnamable(program);
    return quoted(program) + " %f";
}

// The command is inserted without further escaping, so it must already be in the form
// DesktopExec() returns.
QByteArray DesktopEntry(const QString& exec) {
    QByteArray mimeTypes;
    for (const SaveFileType& type : SaveFileTypes) mimeTypes += QByteArray(type.mimeType) + ';';
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Zorvak II Save Editor\n"
           "Comment=Edit saved games of Zorvak II\n"
           "Exec=" + exec.toUtf8() + "\n"
           "Icon=" + QByteArray(ProgramIconName) + "\n"
           "Terminal=false\n"
           "Categories=Game;\n"
           "MimeType=" + mimeTypes + "\n";
}

QByteArray WithOurDefaults(const QByteArray& mimeApps) {
    QList<QByteArray> lines;
    bool groupSeen = false;
    eachLine(linesOf(mimeApps), [&](const QByteArray& line, bool inDefaults) {
        // Drops every earlier default for a save type, whichever program it names. Ours then
        // replace them instead of standing beside them, and a second run on the result changes
        // nothing.
        if (inDefaults && saveTypeOf(keyOf(line))) return;
        lines << line;
        // Ours go directly under the first header of the group; a repeated header gets no second
        // copy.
        if (line.trimmed() == DefaultsGroup && !groupSeen) {
            groupSeen = true;
            for (const SaveFileType& type : SaveFileTypes) lines << ourDefaultLine(type);
        }
    });
    if (!groupSeen) {
        // A blank line sets the new group off, unless the list is empty or already ends in one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QByteArray();
        lines << DefaultsGroup;
        for (const SaveFileType& type : SaveFileTypes) lines << ourDefaultLine(type);
    }
    return joined(lines);
}

QByteArray WithoutOurDefaults(const QByteArray& mimeApps) {
    QList<QByteArray> lines;
    eachLine(linesOf(mimeApps), [&](const QByteArray& line, bool inDefaults) {
        // Only the first program named decides: a line that lists our entry after another
        // program's stays.
        if (inDefaults && saveTypeOf(keyOf(line)) && firstValueOf(line) == DesktopEntryId) return;
        lines << line;
    });
    return joined(lines);
}

bool IsOurDefault(const QByteArray& mimeApps, const char* mimeType) {
    bool ours = false;
    eachLine(linesOf(mimeApps), [&](const QByteArray& line, bool inDefaults) {
        // A later line for the same type overrides an earlier one, and a type without a line gives
        // false.
        if (inDefaults && keyOf(line) == mimeType) ours = firstValueOf(line) == DesktopEntryId;
    });
    return ours;
}

}  // namespace z2
