#pragma once

#include "platform/window_builder.h"

#include <span>

namespace z2 {

// The controls of the map features' own windows, in the order they are built.
extern const std::span<const ControlRow> MapViewRows;            // the map preview
extern const std::span<const ControlRow> ChangeUltArtifactRows;  // the ultimate artifact's dialog

}  // namespace z2
