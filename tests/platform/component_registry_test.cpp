/*
 * Exercises a registry that finds controls by name and keeps them in the order they were added,
 * each with its kind. The widgets belong to their Qt parents and the registry only refers to them,
 * so either side may go first. A deleted widget has to leave the list, and a deleted registry must
 * not be called by widgets that outlive it.
 */
#include "platform/component_registry.h"

#include "savegame/errors.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace z2 {
namespace {

// The parent owns the widget, so tests need not delete it. The name is set before add, which files
// the control under it.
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
    // Added in the reverse of the order in which they were constructed, to show that the add calls
    // decide the order.
    registry.add(second, Kind::RadioButton);
    registry.add(first, Kind::Bevel);

    EXPECT_EQ(namesOf(registry), (QStringList{"Second", "First"}));
    EXPECT_EQ(registry.kindOf(second), Kind::RadioButton);
    EXPECT_EQ(registry.kindOf(first), Kind::Bevel);
    EXPECT_EQ(tagOf(second), 127);
    EXPECT_EQ(tagOf(first), 0);
    EXPECT_EQ(registry.find("First"), first);
    EXPECT_EQ(registry.find("Third"), nullptr);
}

TEST(ComponentRegistry, RefusesASecondComponentOfTheSameName) {
    QWidget window;
    ComponentRegistry registry;
    registry.add(named("Twin", &window), Kind::Label);
    // Qt itself accepts two widgets of one name; only the registry refuses. The failed add must
    // leave no trace, so the size stays 1.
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
    registry.add(box->findChild<QWidget*>("Inner"), Kind::Label);
    registry.add(named("After", &window), Kind::Label);

    // One delete has to remove two entries, Box and Inner, and close the gap between Before and
    // After.
    delete box;  // takes its child with it
    EXPECT_EQ(namesOf(registry), (QStringList{"Before", "After"}));
    EXPECT_EQ(registry.find("Box"), nullptr);
    EXPECT_EQ(registry.find("Inner"), nullptr);

    // The reused name goes to the end of the list, not to the place the old Box had.
    registry.add(named("Box", &window), Kind::Image);
    EXPECT_EQ(namesOf(registry), (QStringList{"Before", "After", "Box"}));
}

TEST(ComponentRegistry, GetThrowsForAMissingNameOrAnotherClass) {
    QWidget window;
    ComponentRegistry registry;
    auto* label = new QLabel(&window);
    label->setObjectName("Caption");
    registry.add(label, Kind::Label);
    registry.add(named("Plain", &window), Kind::Bevel);

    EXPECT_EQ(&registry.get<QLabel>("Caption"), label);
    // A base class is accepted for the same object, while the QLabel request for Plain below fails
    // although the name exists.
    EXPECT_EQ(&registry.get<QWidget>("Caption"), label);
    EXPECT_THROW(registry.get<QWidget>("Nothing"), EditorError);
    EXPECT_THROW(registry.get<QLabel>("Plain"), EditorError);
}

TEST(ComponentRegistry, ControlsMayOutliveTheRegistry) {
    QWidget window;
    // Held by pointer so that it can be destroyed while the window and its control are still
    // alive.
    auto registry = std::make_unique<ComponentRegistry>();
    QWidget* control = named("Control", &window);
    registry->add(control, Kind::Label);
    registry.reset();
    delete control;  // must not reach the freed registry
    SUCCEED();
}

}  // namespace
}  // namespace z2
