/*
 * Describes the layout of two dialogs as constant rows of component name, kind, parent, rectangle,
 * number and text, and exposes both tables as spans.
 */
#include "app/window_tables.h"

namespace z2 {

namespace {

// Version stands on Panel2, so its rectangle is relative to that bevel: 146 by 20 at (2, 2) leaves
// 2 pixels on every side of 150 by 24. Panel2 comes before the row that names it.
constexpr ControlRow kAboutBox[] = {
    {"Image1", Kind::Image, "", {14, 14, 48, 48}, 0, ""},
    {"Label1", Kind::Label, "", {76, 12, 240, 28}, 0, "Zorvak II Save Editor "},
    {"Panel2", Kind::Bevel, "", {76, 44, 150, 24}, 0, ""},
    {"Version", Kind::Label, "Panel2", {2, 2, 146, 20}, 0, "X.X.X.X"},
    {"Date", Kind::Label, "", {236, 48, 90, 16}, 0, "XX.XX.XXXX"},
    {"AuthorLabel", Kind::Label, "", {14, 84, 90, 16}, 0, "Designed by:"},
    {"Author", Kind::Label, "", {100, 84, 220, 16}, 0, "XXXXXXX"},
    {"Label4", Kind::Label, "", {14, 108, 50, 16}, 0, "E-Mail:"},
    {"Label3", Kind::Label, "", {70, 108, 250, 16}, 0, ""},
    {"OKButton", Kind::Button, "", {125, 144, 80, 26}, 0, "OK"},
};

// Both pictures are 300 wide with 10 between them and end at 622, like the texts above; the
// button's middle, 277 + 40 = 317, is the middle of that block.
constexpr ControlRow kLangHelp[] = {
    {"StaticText1", Kind::StaticText, "", {12, 10, 610, 18}, 0,
     "In case you are unable to see Russian fonts in non-Russian OS do the next steps:"},
    {"StaticText2", Kind::StaticText, "", {24, 34, 598, 16}, 0,
     "1. Open Control Panel and run \"Regional and Language Settings\" applet."},
    {"StaticText3", Kind::StaticText, "", {24, 52, 598, 16}, 0, "2. Select \"Advanced\" Tab."},
    {"StaticText4", Kind::StaticText, "", {24, 70, 598, 16}, 0, "3. Select a language for a non-Unicode programs."},
    {"StaticText5", Kind::StaticText, "", {24, 88, 598, 16}, 0, "4. Apply changes and reboot OS."},
    {"Image1", Kind::Image, "", {12, 114, 300, 190}, 0, ""},
    {"Image2", Kind::Image, "", {322, 114, 300, 190}, 0, ""},
    {"BitBtn1", Kind::Button, "", {277, 316, 80, 26}, 0, "OK"},
};

}  // namespace

const std::span<const ControlRow> AboutBoxRows{kAboutBox};
const std::span<const ControlRow> LangHelpRows{kLangHelp};

}  // namespace z2
