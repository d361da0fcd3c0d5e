#pragma once

#include "platform/utf8_text.h"

#include <QString>

#include <cstdint>

namespace z2 {

// Caption of File, Close: "Close", followed by " [file name]" while a file is loaded.
QString closeMenuCaption(std::uint8_t lang, const QString& loadedFile);

}  // namespace z2
