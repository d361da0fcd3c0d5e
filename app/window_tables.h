#pragma once

#include "platform/window_builder.h"

#include <span>

namespace z2 {

// Client area of the main window.
inline constexpr int FormClientWidth = 520;
inline constexpr int FormClientHeight = 600;

// The row of kingdom buttons along the top of the resources and statistics
// tabs. The computer kingdoms' buttons are made right of the "Computer:"
// caption when a save is read.
namespace team_row {
inline constexpr int Top = 8;
inline constexpr QRect TeamsCaption{8, Top + 3, 66, 16};
inline constexpr QRect HumanCaption{78, Top + 3, 60, 16};
inline constexpr QRect HumanButton{140, Top, 22, 22};
inline constexpr QRect CompCaption{172, Top + 3, 80, 16};
}  // namespace team_row

// The main window's controls, table by table, in the order they are built.
extern const std::span<const ControlRow> FrameRows;  // toolbar, main menu, page controls, tab sheets
extern const std::span<const ControlRow> InfoPageRows;
extern const std::span<const ControlRow> HeroPageRows;
extern const std::span<const ControlRow> ArtifactPageRows;  // the hero's artifacts and their popup menu
extern const std::span<const ControlRow> SpellPageRows;     // the hero's spell book and the scroll spell submenu
extern const std::span<const ControlRow> ResourcesPageRows;
extern const std::span<const ControlRow> CastlePageRows;
extern const std::span<const ControlRow> BarriersPageRows;
extern const std::span<const ControlRow> SphinxPageRows;
extern const std::span<const ControlRow> StatisticsPageRows;

// The Help menu's windows.
extern const std::span<const ControlRow> AboutBoxRows;
extern const std::span<const ControlRow> LangHelpRows;

}  // namespace z2
