// The names and descriptions screen readers get for the controls a window
// table builds (platform/accessible_names.h).
#include "platform/accessible_names.h"
#include "platform/hints.h"
#include "platform/window_builder.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>
#include <utility>
#include <vector>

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
    {"Wood", Kind::Image, "Sheet", {10, 150, 40, 32}, 0, ""},
    {"WoodAmount", Kind::SpinEdit, "Sheet", {54, 155, 100, 22}, 0, ""},
    {"WoodCount", Kind::Label, "Sheet", {160, 158, 30, 16}, 0, "0"},
    {"AboveCaption", Kind::Label, "Sheet", {200, 150, 80, 16}, 0, "Above:"},
    {"Pictured", Kind::Image, "Sheet", {200, 170, 40, 32}, 0, ""},
    // A row of slots made last to first, and a word for their names.
    {"Slots", Kind::GroupBox, "", {0, 420, 400, 100}, 0, "Slots:"},
    {"RowCaption", Kind::Label, "Slots", {10, 23, 60, 16}, 0, "Row:"},
    {"SecondSlot", Kind::ComboBox, "Slots", {180, 20, 80, 22}, 0, ""},
    {"FirstSlot", Kind::ComboBox, "Slots", {80, 20, 80, 22}, 0, ""},
    {"FirstCount", Kind::SpinEdit, "Slots", {80, 50, 80, 22}, 0, ""},
    {"WordCaption", Kind::Label, "Slots", {10, 80, 60, 16}, 0, "Level:"},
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
    {"SecondEdit", nullptr, "Box title 1", ""},                // a field, no label, before it: the group box
    {"SecondEdit", "Second\r\nfield", "Second", "Second\nfield"},
    {"Count", nullptr, "Count:", ""},                          // a static text is a label too
    {"Notes", nullptr, "Notes:", ""},                          // the label above
    {"Flag", nullptr, "Flag:", ""},                            // a picture without hint: its label
    {"Flag", "Flag of the kingdom \r\nsecond line", "Flag of the kingdom", "Flag of the kingdom \nsecond line"},
    {"FlagCopy", nullptr, "Box title 2", ""},                  // a picture, no label, before it
    {"Choice", nullptr, "Sheet caption 1", ""},                // nothing before it on a tab sheet
    {"Go", "Starts\r\nit", "Go", "Starts\nit"},                // a caption is the name
    {"Icon", nullptr, "Sheet caption 3", ""},                  // the second and third of the sheet
    {"Icon", "Opens a file\r\n\r\nCtrl+O", "Opens a file", "Opens a file\n\nCtrl+O"},
    {"Scrolled", nullptr, "Sheet caption 4", ""},              // in a scroll box on a tab sheet
    {"WoodAmount", nullptr, "Sheet caption 5", ""},            // the picture before it, which has no name
    {"Pictured", nullptr, "Sheet caption 6", ""},              // a picture is named by no label above it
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
    const std::pair<const char*, const char*> names[] = {{"Icon", "Opens a file"}, {"Choice", "Renamed 1"},
                                                         {"Scrolled", "Renamed 4"}, {"NameEdit", "Full name:"},
                                                         {"Flag", "Flag:"}};
    for (const auto& [name, expected] : names) EXPECT_EQ(text(name, QAccessible::Name), expected) << name;

    setCaption(component("Icon"), "Open");
    EXPECT_EQ(text("Icon", QAccessible::Name), "Open");
    setCaption(component("Box"), "Group");
    EXPECT_EQ(text("SecondEdit", QAccessible::Name), "Group 1");
}

// A picture named after what it shows names the field after it, and a label
// that counts what a picture shows reads that name and its count; both follow
// the picture's name.
TEST_F(AccessibleWindow, APictureNamesItsFieldAndItsCount) {
    auto& wood = *qobject_cast<QLabel*>(&control("Wood"));
    auto& mill = *qobject_cast<QLabel*>(&control("Pictured"));
    auto& count = *qobject_cast<QLabel*>(&control("WoodCount"));
    setPictureName(wood, "Wood");
    setHint(wood, "Forest\r\nfelled");
    setPictureName(mill, "Sawmill");
    nameValueLabel(count, mill);
    showValue(count, "12");
    const std::pair<const char*, const char*> named[] = {
        {"Wood", "Wood"}, {"WoodAmount", "Wood"}, {"Pictured", "Sawmill"}, {"WoodCount", "Sawmill 12"}};
    for (const auto& [name, expected] : named) EXPECT_EQ(text(name, QAccessible::Name), expected) << name;
    EXPECT_EQ(text("Wood", QAccessible::Description), "Forest\nfelled");

    setPictureName(wood, "Timber");
    setPictureName(mill, "Mill");
    showValue(count, "3");
    EXPECT_EQ(text("WoodAmount", QAccessible::Name), "Timber");
    EXPECT_EQ(text("WoodCount", QAccessible::Name), "Mill 3");
}

// Controls of rows under a column heading read the heading and their row,
// never a label that happens to stand before them, and follow the heading.
TEST_F(AccessibleWindow, ControlsUnderAHeadingReadItAndTheirRow) {
    auto& heading = *qobject_cast<QLabel*>(&control("AboveCaption"));
    auto* loose = qobject_cast<QLabel*>(createRunTimeControl(registry, window, "Loose", Kind::Label, "Scroller",
                                                             {10, 62, 100, 16}, 0));
    loose->setText("Loose label");
    QWidget* rows[2];
    for (int row = 0; row < 2; ++row) {
        const QString name = QString("RowMemo%1").arg(row);
        rows[row] = qobject_cast<QWidget*>(
            createRunTimeControl(registry, window, name, Kind::Memo, "Scroller", {10, 80 + 60 * row, 100, 50}, 0));
        nameUnderHeading(*rows[row], heading, QString("(%1,%1)").arg(row));
    }
    EXPECT_EQ(text("RowMemo0", QAccessible::Name), "Above: (0,0)");
    EXPECT_EQ(text("RowMemo1", QAccessible::Name), "Above: (1,1)");
    EXPECT_EQ(loose->buddy(), nullptr) << "the label below the box's memo names nothing";

    setCaption(component("AboveCaption"), "Over:");
    EXPECT_EQ(text("RowMemo0", QAccessible::Name), "Over: (0,0)");
    EXPECT_EQ(text("RowMemo1", QAccessible::Name), "Over: (1,1)");

    // A control made after them takes the fallback number they did not use.
    createRunTimeControl(registry, window, "Later", Kind::Memo, "Scroller", {150, 10, 100, 50}, 0);
    EXPECT_EQ(text("Later", QAccessible::Name), "Sheet caption 7");
}

// Controls freed with a file give their fallback numbers back: those made for
// the next file read as they did for the first.
TEST_F(AccessibleWindow, FreedControlsGiveTheirFallbackNumbersBack) {
    const auto makeRow = [&] {
        std::vector<QWidget*> made;
        for (int n = 0; n < 2; ++n)
            made.push_back(qobject_cast<QWidget*>(createRunTimeControl(
                registry, window, QString("Made%1").arg(n), Kind::Memo, "Scroller", {150, 10 + 60 * n, 100, 50}, 0)));
        return made;
    };
    std::vector<QWidget*> first = makeRow();
    EXPECT_EQ(text("Made1", QAccessible::Name), "Sheet caption 8");
    returnFallbackNumbers(first);
    for (QWidget* gone : first) delete gone;
    makeRow();
    EXPECT_EQ(text("Made0", QAccessible::Name), "Sheet caption 7");
    EXPECT_EQ(text("Made1", QAccessible::Name), "Sheet caption 8");
}

// Slots read the captions they are named after with their own number,
// whatever order they were made in, before any label or hint, and follow
// those captions.
TEST_F(AccessibleWindow, ASlotReadsTheCaptionsItIsNamedAfter) {
    auto& first = *qobject_cast<QWidget*>(&control("FirstSlot"));
    auto& second = *qobject_cast<QWidget*>(&control("SecondSlot"));
    auto& count = *qobject_cast<QWidget*>(&control("FirstCount"));
    auto& box = *qobject_cast<QWidget*>(&control("Slots"));
    auto& row = *qobject_cast<QWidget*>(&control("RowCaption"));
    nameAfter(second, box, 2);
    nameAfter(first, box, 1);
    nameAfter(count, row, 1);
    setHint(first, "Peasant\r\nAttack 1");
    const auto expectNames = [&](const std::vector<std::pair<const char*, const char*>>& names) {
        for (const auto& [name, expected] : names) EXPECT_EQ(text(name, QAccessible::Name), expected) << name;
    };
    expectNames({{"FirstSlot", "Slots: 1"}, {"SecondSlot", "Slots: 2"}, {"FirstCount", "Row: 1"}});
    EXPECT_EQ(text("FirstSlot", QAccessible::Description), "Peasant\nAttack 1");

    nameAfter(second, row, *qobject_cast<QWidget*>(&control("WordCaption")));
    expectNames({{"SecondSlot", "Row: Level"}});
    setCaption(component("Slots"), "Garrison:");
    setCaption(component("RowCaption"), "Line:");
    setCaption(component("WordCaption"), "Grade:");
    expectNames({{"FirstSlot", "Garrison: 1"}, {"SecondSlot", "Line: Grade"}, {"FirstCount", "Line: 1"}});
}

// A colour picture reads its colour, then its hint as the hint changes; with
// no colour it is a picture again.
TEST_F(AccessibleWindow, AColourPictureReadsItsColourThenItsHint) {
    auto& flag = *qobject_cast<QLabel*>(&control("Flag"));
    setHint(flag, "Explorer\r\nof the seas");
    setColourName(flag, "Red");
    EXPECT_EQ(text("Flag", QAccessible::Name), "Red Explorer");
    EXPECT_EQ(text("Flag", QAccessible::Description), "Explorer\nof the seas");
    setHint(flag, "Builder");
    EXPECT_EQ(text("Flag", QAccessible::Name), "Red Builder");
    setHint(flag, "");
    EXPECT_EQ(text("Flag", QAccessible::Name), "Red");
    setHint(flag, "Builder");
    setColourName(flag, QString());
    EXPECT_EQ(text("Flag", QAccessible::Name), "Builder");
    setHint(flag, "");
    EXPECT_EQ(text("Flag", QAccessible::Name), "Flag:");
}

}  // namespace
}  // namespace z2
