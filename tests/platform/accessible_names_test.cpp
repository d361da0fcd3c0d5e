// The names and descriptions screen readers get for the controls a window
// table builds (platform/accessible_names.h).
#include "platform/hints.h"
#include "platform/window_builder.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace z2 {
namespace {

const ControlRow kWindow[] = {
    {"Box", Kind::GroupBox, "", {0, 0, 400, 200}, 0, "Box title"},
    {"NameCaption", Kind::Label, "Box", {10, 23, 60, 16}, 0, "Name:"},
    {"NameEdit", Kind::Edit, "Box", {80, 20, 100, 21}, 0, ""},
    {"SecondEdit", Kind::Edit, "Box", {190, 20, 100, 21}, 0, ""},
    {"CountCaption", Kind::StaticText, "Box", {10, 53, 60, 16}, 0, "Count:"},
    {"Count", Kind::SpinEdit, "Box", {80, 50, 80, 21}, 0, ""},
    {"FlagCaption", Kind::Label, "Box", {220, 53, 60, 16}, 0, "Flag:"},
    {"Flag", Kind::Image, "Box", {290, 52, 17, 17}, 0, ""},
    {"FlagCopy", Kind::Image, "Box", {310, 52, 17, 17}, 0, ""},
    {"NotesCaption", Kind::Label, "Box", {10, 80, 100, 16}, 0, "Notes:"},
    {"Notes", Kind::Memo, "Box", {10, 100, 200, 60}, 0, ""},
    {"Pages", Kind::PageControl, "", {0, 210, 400, 200}, 0, ""},
    {"Sheet", Kind::TabSheet, "Pages", {}, 0, "Sheet caption"},
    {"Choice", Kind::ComboBox, "Sheet", {60, 8, 100, 22}, 0, ""},
    {"Go", Kind::SpeedButton, "Sheet", {200, 8, 60, 22}, 0, "Go"},
    {"Icon", Kind::SpeedButton, "Sheet", {270, 8, 22, 22}, 0, ""},
    {"Scroller", Kind::ScrollBox, "Sheet", {0, 40, 300, 100}, 0, ""},
    {"Scrolled", Kind::Memo, "Scroller", {10, 10, 100, 50}, 0, ""},
};

struct Case {
    const char* control;
    const char* hint;  // nullptr: none set
    const char* name;
    const char* description;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.control << " hint " << (c.hint ? c.hint : "none"); }

const Case kCases[] = {
    {"NameEdit", nullptr, "Name:", ""},                        // the label left on its row
    {"NameEdit", "Type a name", "Name:", "Type a name"},       // a field keeps its label over its hint
    {"SecondEdit", nullptr, "Box title", ""},                  // a field, no label, before it: the group box
    {"SecondEdit", "Second\r\nfield", "Second", "Second\nfield"},
    {"Count", nullptr, "Count:", ""},                          // a static text is a label too
    {"Notes", nullptr, "Notes:", ""},                          // the label above
    {"Flag", nullptr, "Flag:", ""},                            // a picture without hint: its label
    {"Flag", "Flag of the kingdom \r\nsecond line", "Flag of the kingdom", "Flag of the kingdom \nsecond line"},
    {"FlagCopy", nullptr, "Box title", ""},                    // a picture, no label, before it
    {"Choice", nullptr, "Sheet caption", ""},                  // nothing before it on a tab sheet
    {"Go", "Starts\r\nit", "Go", "Starts\nit"},                // a caption is the name
    {"Icon", nullptr, "Sheet caption", ""},
    {"Icon", "Opens a file\r\n\r\nCtrl+O", "Opens a file", "Opens a file\n\nCtrl+O"},
    {"Scrolled", nullptr, "Sheet caption", ""},                // in a scroll box on a tab sheet
};

class AccessibleWindow : public ::testing::Test {
protected:
    AccessibleWindow() { buildControls(registry, window, kWindow); }

    QObject& control(const char* name) { return *registry.find(name); }
    QString text(const char* name, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(&control(name))->text(kind);
    }
    const Component& component(const char* name) {
        for (const Component& c : registry.components())
            if (c.name == name) return c;
        throw std::invalid_argument(name);
    }

    QWidget window;
    ComponentRegistry registry;
};

class AccessibleNames : public AccessibleWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(AccessibleNames, NameAndDescription) {
    const Case& c = GetParam();
    if (c.hint) setHint(control(c.control), QString::fromUtf8(c.hint));
    EXPECT_EQ(text(c.control, QAccessible::Name), c.name);
    EXPECT_EQ(text(c.control, QAccessible::Description), c.description);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccessibleNames, ::testing::ValuesIn(kCases));

TEST_F(AccessibleWindow, NamesFollowCaptionsAndHints) {
    setHint(control("Icon"), "Opens a file");
    setCaption(component("Sheet"), "Renamed");
    setCaption(component("NameCaption"), "Full name:");
    setHint(control("Flag"), "Flag of the kingdom");
    setHint(control("Flag"), "");
    const std::pair<const char*, const char*> names[] = {
        {"Icon", "Opens a file"}, {"Choice", "Renamed"}, {"NameEdit", "Full name:"}, {"Flag", "Flag:"}};
    for (const auto& [name, expected] : names) EXPECT_EQ(text(name, QAccessible::Name), expected) << name;

    setCaption(component("Icon"), "Open");
    EXPECT_EQ(text("Icon", QAccessible::Name), "Open");
}

}  // namespace
}  // namespace z2
