/*
 * Lists the controls of the ultimate artifact dialog as plain data. Each row gives a control's
 * name, kind, parent, rectangle, a number and its text; an empty parent puts it on the dialog
 * itself. A parent's row stands above those of its children.
 */
#include "world/window_tables.h"

namespace z2 {

namespace {

// The captions the dialog's language replaces are its Russian ones.
constexpr ControlRow kChangeUltArtifact[] = {
    {"GroupBox2", Kind::GroupBox, "", {8, 6, 249, 120}, 0, "Ultimate Artifact:"},
    {"Artifacts", Kind::PictureComboBox, "GroupBox2", {12, 22, 225, 70}, 601, ""},
    {"ShowAllArtifactsCheckBox", Kind::CheckBox, "GroupBox2", {12, 96, 225, 18}, 0, "Показать все Артефакты"},
    {"UltimateArtifactCoordinates", Kind::GroupBox, "", {8, 134, 249, 132}, 0, "Координаты Ultimate Artifact:"},
    {"Label1", Kind::Label, "UltimateArtifactCoordinates", {12, 29, 16, 16}, 0, "X:"},
    {"UltimateArtifactX", Kind::SpinEdit, "UltimateArtifactCoordinates", {30, 26, 64, 22}, 0, ""},
    {"Label2", Kind::Label, "UltimateArtifactCoordinates", {116, 29, 16, 16}, 0, "Y:"},
    {"UltimateArtifactY", Kind::SpinEdit, "UltimateArtifactCoordinates", {134, 26, 64, 22}, 0, ""},
    {"Image1", Kind::Image, "UltimateArtifactCoordinates", {12, 66, 20, 20}, 0, ""},
    {"UnaccessibleString", Kind::Label, "UltimateArtifactCoordinates", {38, 60, 205, 64}, 0, ""},
    {"OKBtn", Kind::Button, "", {50, 280, 80, 26}, 0, "OK"},
    {"CancelBtn", Kind::Button, "", {136, 280, 80, 26}, 0, "Cancel"},
};

}  // namespace

// This span lets other files walk the rows without knowing their number. The array behind it has
// static storage, so the span stays valid for the whole run.
const std::span<const ControlRow> ChangeUltArtifactRows{kChangeUltArtifact};

}  // namespace z2
