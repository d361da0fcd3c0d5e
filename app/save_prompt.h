#pragma once

#include "savegame/editing/modified_flags.h"

namespace z2 {

// The commands that leave or replace the loaded file. Each asks "Save changes?"
// before it goes on; Exit asks through the window's close.
enum class FileCommand { Open, Close, CloseWindow, Drop };

// Whether the command asks: while any edit is pending and saving is not
// blocked. File, Open asks also while saving is blocked, as long as map or
// ultimate-artifact edits are pending.
bool SavePromptAsked(FileCommand command, const ModifiedFlags& flags, bool saveBlocked);

}  // namespace z2
