/*
 * Converts between Windows-1251 bytes and text with Qt's codecs: raw bytes become a QString and
 * leave as UTF-8, while typed text goes straight to code page bytes.
 */
#include "platform/text_1251.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

namespace z2 {

std::string Decode1251Text(std::string_view raw) {
    QStringDecoder decoder("windows-1251");
    const QString text = decoder(QByteArrayView(raw.data(), static_cast<qsizetype>(raw.size())));
    return text.toStdString();
}

std::string Encode1251Text(const QString& text) {
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder(text);
    return bytes.toStdString();
}

}  // namespace z2
