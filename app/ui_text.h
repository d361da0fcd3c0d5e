#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

namespace z2 {

// Our tables hold UTF-8; the controls take QString.
inline QString fromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Caption of File, Close: "Close", followed by " [file name]" while a file is loaded.
QString closeMenuCaption(std::uint8_t lang, const QString& loadedFile);

}  // namespace z2
