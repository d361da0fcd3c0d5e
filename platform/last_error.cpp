/*
 * Reads a code's text through strerror, taken as being in the local 8-bit encoding.
 */
#include "platform/last_error.h"

#include <cerrno>
#include <cstring>

namespace z2 {

QString systemErrorText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

QString lastErrorText() {
    return systemErrorText(errno);
}

}  // namespace z2
