#pragma once

#include "platform/window_builder.h"

#include <span>

namespace z2 {

// Client area of the main window.
inline constexpr int FormClientWidth = 520;
inline constexpr int FormClientHeight = 600;

// The main window's controls, table by table, in the order they are built.
extern const std::span<const ControlRow> FrameRows;  // toolbar, main menu, page controls, tab sheets
extern const std::span<const ControlRow> HeroPageRows;
extern const std::span<const ControlRow> CastlePageRows;
extern const std::span<const ControlRow> SphinxPageRows;
extern const std::span<const ControlRow> StatisticsPageRows;

}  // namespace z2
