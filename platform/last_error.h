#pragma once

#include <QString>

namespace z2 {

// The operating system's text for an error code (errno values).
QString systemErrorText(int code);

// The text for the current errno, read at the call; the system's text for
// success when no error is pending.
QString lastErrorText();

}  // namespace z2
