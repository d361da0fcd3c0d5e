#pragma once

#include <QString>

#include <string_view>

namespace z2 {

// Our tables hold UTF-8; the controls take QString.
inline QString fromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace z2
