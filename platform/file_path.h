#pragma once

#include <QByteArray>
#include <QString>

namespace z2 {

// A file's name as the file system holds it: bytes, which need not be valid
// UTF-8. The file is always opened by these bytes; the text is only shown.
class FilePath {
public:
    FilePath() = default;

    // From the bytes of a name, as the command line and a drop give them. A
    // relative name is taken from the current folder, so the path is full.
    static FilePath fromNative(const QByteArray& bytes);

    // From a name known only as text, as the open dialog gives it. A
    // replacement character in the text may stand for bytes that read as no
    // text, so it is matched against the folder's entries; a name that does
    // not lead to exactly one existing file is a ReadError, never another file.
    static FilePath fromText(const QString& text);

    const QByteArray& native() const { return native_; }
    QString text() const;  // bytes that read as no text show as replacement characters
    bool isEmpty() const { return native_.isEmpty(); }
    void clear() { native_.clear(); }

    bool operator==(const FilePath&) const = default;

private:
    explicit FilePath(QByteArray native) : native_(std::move(native)) {}

    QByteArray native_;
};

}  // namespace z2
