#pragma once

#include "savegame/errors.h"

namespace z2 {

// The designed title of the main window.
inline constexpr const char* DesignedCaption = "Zorvak II Save Editor 2.8.6";

// Hint of the Russian button on systems whose locale is not Russian.
inline constexpr const char* HintRussianLanguage = "Use \"Help\\Lang help\" menu to tune Russian";

// Files the open dialog offers, the same in both languages.
inline constexpr const char* OpenDialogFilter =
    "All Zorvak2 game save files|*.gm1;*.gmc;*.gx1;*.gxc|Zorvak2: Orlimund|*.gx1|Zorvak2: Vantreth|*.gm1|"
    "Zorvak2: Orlimund Campaign|*.gxc|Zorvak2: Vantreth Campaign|*.gmc";

// Shown, with the system's last-error text after it, when an unexpected error
// has blocked saving.
extern const LocalText MsgCriticalError;

// The file association could not be written or removed; the step that failed follows.
extern const LocalText MsgRegistryError;
// The program's path cannot be written into a desktop entry; the reason follows.
extern const LocalText MsgProgramPathUnusable;

}  // namespace z2
