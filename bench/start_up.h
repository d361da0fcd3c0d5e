#pragma once

// Start-up as the user waits for it: from starting the program to its first
// painted window, timed over a child process of this benchmark that starts
// the window and ends once it is painted.
#include <optional>
#include <string>

namespace z2::bench {

enum class FirstWindow { Editor, BareMainWindow };

// The window a child was started to show, if this process is such a child.
std::optional<FirstWindow> startUpProbe(int argc, char** argv);
// Starts the application and the window, waits for its first paint, and ends.
int runStartUpProbe(FirstWindow window, int argc, char** argv);

}  // namespace z2::bench
