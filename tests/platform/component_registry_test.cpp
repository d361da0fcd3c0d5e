/*
 * Tests the registry's list of components: their order, the lookup by a name that only one may
 * hold, their kinds, and how they leave. A component leaves when its object is deleted or when
 * forget() is called while the object lives on, and either way its name is free again. The window
 * owns the widgets and is declared before the registry in these tests, so controls still there at
 * the end outlive the registry, which the last test checks by itself.
 */
#include "platform/component_registry.h"

#include "savegame/errors.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace z2 {
namespace {

// The name is set before the widget is handed to add(), since the registry lists it under its
// object name. The parent owns the result.
QWidget* named(const char* name, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

QStringList namesOf(const ComponentRegistry& registry) {
    QStringList names;
    for (const Component& c : registry.components()) names << c.name;
    return names;
}

TEST(ComponentRegistry, KeepsCreationOrderKindAndTag) {
    QWidget window;
    ComponentRegistry registry;
    QWidget* first = named("First", &window);
    QWidget* second = named("Second", &window);
    setTag(second, 127);
    // Added in the reverse of the order they were constructed in, so the list can only follow the
    // calls of add().
    registry.add(second, Kind::RadioButton);
    registry.add(first, Kind::Bevel);

    EXPECT_EQ(namesOf(registry), (QStringList{"Second", "First"}));
    EXPECT_EQ(registry.kindOf(second), Kind::RadioButton);
    EXPECT_EQ(registry.kindOf(first), Kind::Bevel);
    EXPECT_EQ(tagOf(second), 127);
    // A tag that was never set reads as 0.
    EXPECT_EQ(tagOf(first), 0);
    EXPECT_EQ(registry.find("First"), first);
    EXPECT_EQ(registry.find("Third"), nullptr);
}

TEST(ComponentRegistry, RefusesASecondComponentOfTheSameName) {
    QWidget window;
    ComponentRegistry registry;
    registry.add(named("Twin", &window), Kind::Label);
    // Qt lets two widgets share an object name, so it is the registry that has to refuse. The
    // refused widget lives on, and the list stays at one entry.
    QWidget* twin = named("Twin", &window);
    EXPECT_THROW(registry.add(twin, Kind::Label), EditorError);
    EXPECT_FALSE(registry.contains(twin));
    EXPECT_EQ(registry.size(), 1u);
}

TEST(ComponentRegistry, AFreedComponentLeavesAndItsNameCanBeUsedAgain) {
    QWidget window;
    ComponentRegistry registry;
    QWidget* box = named("Box", &window);
    named("Inner", box);
    registry.add(named("Before", &window), Kind::Label);
    registry.add(box, Kind::GroupBox);
    // The inner widget is registered by itself although the box owns it, so deleting the box has
    // to remove two entries.
    registry.add(box->findChild<QWidget*>("Inner"), Kind::Label);
    registry.add(named("After", &window), Kind::Label);

    delete box;  // takes its child with it
    EXPECT_EQ(namesOf(registry), (QStringList{"Before", "After"}));
    EXPECT_EQ(registry.find("Box"), nullptr);
    EXPECT_EQ(registry.find("Inner"), nullptr);

    // The name is free again but the old place is not kept: the new Box comes after After.
    registry.add(named("Box", &window), Kind::Image);
    EXPECT_EQ(namesOf(registry), (QStringList{"Before", "After", "Box"}));
}

TEST(ComponentRegistry, AComponentForgottenBeforeItIsFreedLeavesAtOnceAndANewOneMayTakeItsName) {
    QWidget window;
    ComponentRegistry registry;
    QWidget* first = named("Row", &window);
    QWidget* kept = named("Kept", &window);
    registry.add(first, Kind::Label);
    registry.add(kept, Kind::Label);
    // The object still exists after this. Only its entry goes.
    registry.forget(first);
    EXPECT_EQ(registry.find("Row"), nullptr);
    EXPECT_FALSE(registry.contains(first));

    QWidget* second = named("Row", &window);
    registry.add(second, Kind::Label);
    // Both widgets are called Row at this moment. The entry to drop has to be chosen by object and
    // not by name, or the second one would vanish from the list.
    delete first;  // freed once the new one has its name
    EXPECT_EQ(registry.find("Row"), second);
    EXPECT_EQ(namesOf(registry), (QStringList{"Kept", "Row"}));

    // Forgotten and registered again, as a control that stays.
    registry.forget(kept);
    // Registered again, it counts as new: it goes to the end and takes the kind given now.
    registry.add(kept, Kind::Image);
    EXPECT_EQ(registry.find("Kept"), kept);
    EXPECT_EQ(namesOf(registry), (QStringList{"Row", "Kept"}));
}

TEST(ComponentRegistry, FreesInAnyOrderKeepTheOrderOfTheRestAndNewComponentsComeLast) {
    QWidget window;
    ComponentRegistry registry;
    std::vector<QWidget*> made;
    for (int i = 0; i < 8; ++i) {
        made.push_back(named(qPrintable(QString("C%1").arg(i)), &window));
        registry.add(made.back(), Kind::Label);
    }
    // Freed from the middle, the back and the front, with lookups between.
    delete made[3];
    delete made[7];
    // A lookup between two deletions must already be right, not just one made after the last.
    EXPECT_EQ(registry.find("C7"), nullptr);
    delete made[0];
    delete made[6];
    EXPECT_EQ(namesOf(registry), (QStringList{"C1", "C2", "C4", "C5"}));
    // Without 0, 3, 6 and 7 the list is C1, C2, C4, C5, so position 2 now belongs to C4: positions
    // close up when a component leaves.
    EXPECT_EQ(registry.at(2).object, made[4]);
    // The widget is deleted, so its pointer can serve only as an address to compare.
    EXPECT_FALSE(registry.contains(made[6]));

    // A new component, perhaps at a freed one's address, is listed once, last.
    delete made[2];
    QWidget* again = named("C2", &window);
    registry.add(again, Kind::Image);
    EXPECT_EQ(namesOf(registry), (QStringList{"C1", "C4", "C5", "C2"}));
    EXPECT_EQ(registry.kindOf(again), Kind::Image);
    // A new name does not move the component: it stays last, behind C5.
    registry.rename(again, "Renamed");
    delete made[1];
    EXPECT_EQ(namesOf(registry), (QStringList{"C4", "C5", "Renamed"}));
    EXPECT_EQ(registry.find("Renamed"), again);
}

TEST(ComponentRegistry, GetThrowsForAMissingNameOrAnotherClass) {
    QWidget window;
    ComponentRegistry registry;
    auto* label = new QLabel(&window);
    label->setObjectName("Caption");
    registry.add(label, Kind::Label);
    registry.add(named("Plain", &window), Kind::Bevel);

    EXPECT_EQ(&registry.get<QLabel>("Caption"), label);
    // A base class of the object's class is accepted too. Below, an unknown name and an unrelated
    // class raise the same type of error.
    EXPECT_EQ(&registry.get<QWidget>("Caption"), label);
    EXPECT_THROW(registry.get<QWidget>("Nothing"), EditorError);
    EXPECT_THROW(registry.get<QLabel>("Plain"), EditorError);
}

TEST(ComponentRegistry, ControlsMayOutliveTheRegistry) {
    QWidget window;
    auto registry = std::make_unique<ComponentRegistry>();
    QWidget* control = named("Control", &window);
    registry->add(control, Kind::Label);
    // The registry goes first while the control is still alive, so its deletion below has no
    // registry left to report to.
    registry.reset();
    delete control;  // must not reach the freed registry
    SUCCEED();
}

}  // namespace
}  // namespace z2
