#pragma once

#include <functional>

#include "savegame/editing/control_values.h"
#include "savegame/editing/editing_state.h"
#include "savegame/images.h"

namespace z2 {

// Commits, in order, every area whose flag is set: ultimate artifact, castle
// with tavern states, cheat flag, resources, obelisks, hero. All or nothing:
// when a rule throws, the image and the working copies are left as they were.
// The flags are not touched.
void CommitEdits(EditingState& state, const SaveControls& controls, SaveImage& image);

// CommitEdits, then `write`, which puts the image into the file and throws
// when it cannot. The flags are cleared only after a write that succeeded, so
// that after a failure every prompt still asks and Save can try again.
void SaveEdits(EditingState& state, const SaveControls& controls, SaveImage& image, const std::function<void()>& write);

}  // namespace z2
