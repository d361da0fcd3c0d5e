#pragma once

#include "savegame/tables/two_language_table.h"

namespace z2 {

// The map preview window's texts, Russian then English.
inline constexpr TwoLanguageTable<1> CaptionMapPreview{"Просмотр карты", "Map preview"};
inline constexpr TwoLanguageTable<1> HintShowCastles{"Показать Замки на карте", "Show Castles on the Map"};
inline constexpr TwoLanguageTable<1> HintShowHeroes{"Показать Героев на карте", "Show Heroes on the Map"};
// The ultimate artifact's button: while there is one, and while there is none.
inline constexpr TwoLanguageTable<1> HintShowGrail{"Показать Ultimate Artifact на карте",
                                                   "Show Ultimate Artifact on the Map"};
inline constexpr TwoLanguageTable<1> TxtGrailDigged{"Ultimate Artifact выкопан", "The Ultimate Artifact has digged"};
// The legend's heading, heroes and castles.
inline constexpr TwoLanguageTable<3> LegendTexts{"Легенда:", "- Герои", "- Замки", "Legend:", "- Heroes", "- Castles"};

// The ultimate artifact's dialog, and the Info page's view of it.
inline constexpr TwoLanguageTable<1> CaptionChangeUltArtifact{"Изменить Ultimate Artifact", "Change Ultimate Artifact"};
inline constexpr TwoLanguageTable<1> CaptionShowAllArtifacts{"Показать все Артефакты", "Show all Artifacts"};
inline constexpr TwoLanguageTable<1> CaptionUltArtifactCoords{"Координаты Ultimate Artifact:",
                                                              "Ultimate Artifact Coordinates:"};
inline constexpr TwoLanguageTable<1> MsgUltArtifactUnreachable{"Ultimate Artifact может стать недоступным\r\nдля выкапывания",
                                                               "Ultimate Artifact may be unaccessible for digging"};
// What the Info page shows for an artifact already dug up, after its coordinates caption.
inline constexpr TwoLanguageTable<1> TxtDigged{" Выкопан", " Digged"};

}  // namespace z2
