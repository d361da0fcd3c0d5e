#include "platform/text_1251.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace z2 {

std::string Decode1251Text(std::string_view raw) {
    QStringDecoder decoder("windows-1251");
    const QString text = decoder(QByteArrayView(raw.data(), static_cast<qsizetype>(raw.size())));
    return text.toStdString();
}

}  // namespace z2
