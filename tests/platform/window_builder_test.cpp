/*
 * Builds a small window from a table of rows and checks the resulting widgets, their registry
 * entries and the operations that change them later. buildControls turns rows into Qt objects in
 * table order, and each row finds its parent by name, so a parent has to come before its children.
 * The registry then gives access by name, index or type. Tests that add controls at run time use
 * the same registry, and a failed creation must leave it and the window unchanged.
 */
#include "platform/window_builder.h"

#include "platform/scroll_box.h"
#include "platform/speed_button.h"
#include "platform/spin_edit.h"
#include "savegame/errors.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace z2 {
namespace {

// A row holds name, kind, parent name, geometry, tag and caption. "Window" as parent means the
// main window itself, and the main menu and the popup menu have no parent name. Tests below
// compute sizes from these numbers, so changing a rectangle in Scroller changes their expected
// values.
const ControlRow kWindow[] = {
    {"MainMenu", Kind::MainMenu, "", {}, 0, ""},
    {"FileMenu", Kind::MenuItem, "MainMenu", {}, 0, "Файл"},
    {"OpenMenu", Kind::MenuItem, "FileMenu", {}, 0, "Открыть"},
    {"Pages", Kind::PageControl, "Window", {0, 30, 400, 300}, 0, ""},
    {"FirstTab", Kind::TabSheet, "Pages", {}, 0, "Инфо"},
    {"SecondTab", Kind::TabSheet, "Pages", {}, 0, "Герой"},
    {"Frame", Kind::GroupBox, "FirstTab", {4, 4, 200, 100}, 0, "Открытый файл:"},
    {"PathLabel", Kind::Label, "Frame", {8, 20, 40, 16}, 0, "Путь:"},
    {"Building", Kind::CheckBox, "SecondTab", {8, 8, 120, 17}, 101, "Таверна"},
    {"Scroller", Kind::ScrollBox, "SecondTab", {0, 40, 100, 100}, 0, ""},
    {"FarImage", Kind::Image, "Scroller", {10, 400, 32, 32}, 7, ""},
    {"GoldQty", Kind::SpinEdit, "SecondTab", {8, 30, 80, 21}, 0, ""},
    {"AllHeroes", Kind::SpeedButton, "SecondTab", {100, 30, 80, 21}, 2006, "Все Герои"},
    {"Popup", Kind::PopupMenu, "", {}, 0, ""},
    {"RenameItem", Kind::MenuItem, "Popup", {}, 0, "Переименовать"},
};

class WindowBuilder : public ::testing::Test {
protected:
    // The object name and the central widget have to be set before the build: rows refer to the
    // window by that name, and its controls are placed in the central widget.
    WindowBuilder() {
        window.setObjectName("Window");
        window.setCentralWidget(new QWidget);
        buildControls(registry, window, kWindow);
    }
    // Throws with the missing name instead of returning null, so a misspelt name in a test shows
    // up as itself.
    const Component& component(const char* name) const {
        for (const Component& c : registry.components())
            if (c.name == name) return c;
        throw EditorError(name);
    }
    QMainWindow window;
    ComponentRegistry registry;
};

TEST_F(WindowBuilder, RegistersEveryRowInTableOrderWithNameKindAndTag) {
    // An assertion, because the loop reads the registry at every index of the table.
    ASSERT_EQ(registry.size(), std::size(kWindow));
    for (std::size_t i = 0; i < std::size(kWindow); ++i) {
        const Component& c = registry.at(i);
        SCOPED_TRACE(kWindow[i].name);
        EXPECT_EQ(c.name, kWindow[i].name);
        EXPECT_EQ(c.object->objectName(), kWindow[i].name);
        EXPECT_EQ(c.kind, kWindow[i].kind);
        EXPECT_EQ(tagOf(c.object), kWindow[i].tag);
        EXPECT_EQ(captionOf(c), QString::fromUtf8(kWindow[i].caption));
    }
}

TEST_F(WindowBuilder, PlacesControlsInTheirParents) {
    auto& frame = registry.get<QGroupBox>("Frame");
    auto& label = registry.get<QLabel>("PathLabel");
    EXPECT_EQ(label.parentWidget(), &frame);
    EXPECT_EQ(label.geometry(), QRect(8, 20, 40, 16));
    // The row names the window as parent, but the control goes into the central widget, beside the
    // menu bar and not under it.
    EXPECT_EQ(registry.get<QWidget>("Pages").parentWidget(), window.centralWidget());

    auto& pages = registry.get<QTabWidget>("Pages");
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.widget(0), &registry.get<QWidget>("FirstTab"));
    EXPECT_EQ(pages.tabText(1), "Герой");
    EXPECT_TRUE(frame.parentWidget() == pages.widget(0));

    EXPECT_NO_THROW(registry.get<SpinEdit>("GoldQty"));
    EXPECT_NO_THROW(registry.get<SpeedButton>("AllHeroes"));

    EXPECT_EQ(window.menuBar(), &registry.get<QMenuBar>("MainMenu"));
    auto& file = registry.get<QAction>("FileMenu");
    // An action gets a submenu when a later row names it as parent; it is checked for null before
    // being used on the next line.
    ASSERT_NE(file.menu<QMenu*>(), nullptr);
    EXPECT_TRUE(file.menu<QMenu*>()->actions().contains(&registry.get<QAction>("OpenMenu")));
    EXPECT_TRUE(registry.get<QMenu>("Popup").actions().contains(&registry.get<QAction>("RenameItem")));
}

TEST_F(WindowBuilder, AScrollBoxCoversItsChildren) {
    auto& box = registry.get<ScrollBox>("Scroller");
    auto& image = registry.get<QWidget>("FarImage");
    EXPECT_EQ(image.parentWidget(), box.widget());
    // The image starts at y 400 and is 32 high, so the area must reach at least 432.
    EXPECT_GE(box.widget()->height(), 432);
}

TEST_F(WindowBuilder, ARunTimeControlGrowsItsScrollBoxOnceShownAndACoverFitsItAgain) {
    auto& box = registry.get<ScrollBox>("Scroller");
    QWidget& area = *box.widget();
    window.show();
    // A widget on a hidden tab page is not visible, so the page must be current before visibility
    // means anything.
    registry.get<QTabWidget>("Pages").setCurrentWidget(&registry.get<QWidget>("SecondTab"));
    // Starts as true so that the check also fails if the setup callback is never run.
    bool shownWhileSetUp = true;
    QObject* far = createRunTimeControl(registry, window, "FarLabel", Kind::Label, "Scroller", {20, 600, 50, 16}, 0,
                                        [&](QWidget& made) { shownWhileSetUp = made.isVisible(); });
    EXPECT_FALSE(shownWhileSetUp);
    EXPECT_TRUE(qobject_cast<QWidget*>(far)->isVisible());
    // The label reaches 20 + 50 = 70 across and 600 + 16 = 616 down, beyond the image on both
    // axes.
    EXPECT_EQ(area.size(), QSize(70, 616));

    delete far;
    createRunTimeControl(registry, window, "NearLabel", Kind::Label, "Scroller", {0, 0, 10, 10}, 0);
    EXPECT_EQ(area.size(), QSize(70, 616)) << "a control made at run time never shrinks the area";
    coverChildren(box);
    // With the far label gone, the image decides: 10 + 32 = 42 and 400 + 32 = 432. The near label
    // ends at 10 and adds nothing.
    EXPECT_EQ(area.size(), QSize(42, 432)) << "the far image of the table and the near label";
}

TEST_F(WindowBuilder, SetCaptionReachesWhatTheUserSees) {
    // These kinds keep their caption in different places: an action's text, the tab bar of the
    // parent, a box title or the widget's own text.
    for (const char* name : {"FileMenu", "SecondTab", "Frame", "PathLabel", "Building", "AllHeroes"}) {
        setCaption(component(name), "English");
        EXPECT_EQ(captionOf(component(name)), "English") << name;
    }
    EXPECT_EQ(registry.get<QTabWidget>("Pages").tabText(1), "English");
    EXPECT_EQ(registry.get<QGroupBox>("Frame").title(), "English");
    // An image has no caption, and setting one is an error rather than being silently ignored.
    EXPECT_THROW(setCaption(component("FarImage"), "x"), EditorError);
}

TEST_F(WindowBuilder, AMenuItemGetsItsSubmenuWhenChildrenComeAtRunTime) {
    auto& open = registry.get<QAction>("OpenMenu");
    QMenu& submenu = submenuOf(open);
    // A second call returns the same menu, so it is safe to call before each added item without
    // losing earlier ones.
    EXPECT_EQ(&submenuOf(open), &submenu);
    createControl(registry, window, {"Kingdom1", Kind::MenuItem, "OpenMenu", {}, 1000, "Красный"});
    EXPECT_EQ(submenu.actions().size(), 1);
    EXPECT_EQ(submenu.actions().front()->objectName(), "Kingdom1");
}

TEST_F(WindowBuilder, RejectsAnUnknownParentOrATakenNameAndCreatesNothing) {
    const std::size_t before = registry.size();
    EXPECT_THROW(createControl(registry, window, {"Orphan", Kind::Label, "Nowhere", {}, 0, ""}), EditorError);
    EXPECT_EQ(registry.size(), before);
    // The parent exists here but is of the wrong kind: a tab sheet needs a page control, not a
    // group box.
    EXPECT_THROW(createControl(registry, window, {"LooseTab", Kind::TabSheet, "Frame", {}, 0, ""}), EditorError);
    EXPECT_EQ(registry.find("LooseTab"), nullptr);
    EXPECT_THROW(createControl(registry, window, {"Frame", Kind::Label, "", {}, 0, ""}), EditorError);
    // The search covers all descendants, so a second object left behind by the failed call would
    // be counted.
    EXPECT_EQ(window.findChildren<QObject*>("Frame").size(), 1);
}

}  // namespace
}  // namespace z2
