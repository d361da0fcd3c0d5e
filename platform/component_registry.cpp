/*
 * Keeps three records in step as components come, change name and go: the creation-order list, an
 * index from name to object, and an index from object to its place in the list. Forgetting a
 * component only empties its slot and notes the lowest empty one; one later pass closes all the
 * gaps and renumbers what moved. The public lookups run the pending build first, while adding and
 * renaming look names up without it, so that a build can itself register controls.
 */
#include "platform/component_registry.h"

#include "platform/control_values.h"
#include "savegame/errors.h"

#include <algorithm>
#include <utility>

namespace z2 {

int tagOf(const QObject* component) {
    return valueOf(*component, ControlValue::Tag).toInt();
}

void setTag(QObject* component, int tag) {
    setValueOf(*component, ControlValue::Tag, tag);
}

int helpContextOf(const QObject* component) { return valueOf(*component, ControlValue::HelpContext).toInt(); }

void setHelpContext(QObject* component, int helpContext) { setValueOf(*component, ControlValue::HelpContext, helpContext); }

// Both checks come before the first insertion, so a call that throws leaves the indexes and the
// list without the component. An unnamed component gets no entry in the name index and is
// reachable only through the list or its pointer.
void ComponentRegistry::add(QObject* component, Kind kind) {
    const QString name = component->objectName();
    // A new component may take the address of a freed one still listed.
    dropFreed();
    if (entries_.contains(component))
        throw EditorError("Component registered twice: " + name.toStdString());
    if (!name.isEmpty()) {
        if (named(name))
            throw EditorError("A component named " + name.toStdString() + " already exists");
        // The name may still be held by a component forgotten but not yet freed; inserting
        // replaces that old entry.
        byName_.insert(name, component);
    }
    // The size before push_back is the position the component gets on the next line.
    entries_.insert(component, {kind, components_.size()});
    components_.push_back({component, kind, name});
    // The registry is the context of the connection, so a component that outlives it calls nothing
    // here.
    connect(component, &QObject::destroyed, this, [this, component] {
        forget(component);
        // Its name leaves the index with it, unless another component has taken it meanwhile.
        if (const auto name = byName_.constFind(component->objectName()); name != byName_.constEnd() && *name == component)
            byName_.erase(name);
    });
}

void ComponentRegistry::rename(QObject* component, const QString& name) {
    dropFreed();
    const auto entry = entries_.constFind(component);
    if (entry == entries_.constEnd()) throw EditorError("Not a registered component");
    Component* found = &components_[entry->position];
    // Without this return, the check below would find the component itself and throw.
    if (found->name == name) return;
    if (!name.isEmpty() && named(name))
        throw EditorError("A component named " + name.toStdString() + " already exists");
    if (!found->name.isEmpty()) byName_.remove(found->name);
    if (!name.isEmpty()) byName_.insert(name, component);
    found->name = name;
    component->setObjectName(name);
}

// The build runs at most once: the member is already empty while it runs, so nested lookups return
// at once, and a build that throws is not tried again.
void ComponentRegistry::buildPending() const {
    if (!pendingBuild_) return;
    // Taken out first: the build looks its own controls up.
    const std::function<void()> build = std::exchange(pendingBuild_, {});
    build();
}

QObject* ComponentRegistry::find(const QString& name) const {
    buildPending();
    return named(name);
}

// The name index can still hold a forgotten component; the second test makes such a name count as
// free.
QObject* ComponentRegistry::named(const QString& name) const {
    QObject* component = byName_.value(name, nullptr);
    return component && entries_.contains(component) ? component : nullptr;
}

Kind ComponentRegistry::kindOf(const QObject* component) const {
    buildPending();
    const auto found = entries_.constFind(component);
    if (found == entries_.constEnd()) throw EditorError("Not a registered component");
    return found->kind;
}

void ComponentRegistry::missing(const QString& name) {
    throw EditorError("No component named " + name.toStdString() + " of the expected class");
}

// Leaves the name index alone. Taking out the last component shortens the list at once; any other
// leaves a null slot, so that no position after it changes.
void ComponentRegistry::forget(QObject* component) {
    const auto found = entries_.constFind(component);
    if (found == entries_.constEnd()) return;
    const std::size_t position = found->position;
    entries_.erase(found);
    if (position + 1 == components_.size()) {
        components_.pop_back();
    } else {
        components_[position].object = nullptr;
        firstFreed_ = std::min(firstFreed_, position);
    }
}

const std::vector<Component>& ComponentRegistry::dropFreed() const {
    if (firstFreed_ == NoGap) return components_;
    const auto from = components_.begin() + static_cast<std::ptrdiff_t>(std::min(firstFreed_, components_.size()));
    // With five components, freeing positions 3 and then 1 sets firstFreed_ to 1; the pass moves
    // those at 2 and 4 to positions 1 and 2.
    components_.erase(std::remove_if(from, components_.end(), [](const Component& c) { return !c.object; }),
                      components_.end());
    // Components before the first gap did not move, so their entries still hold the right
    // position.
    for (std::size_t i = firstFreed_; i < components_.size(); ++i) entries_[components_[i].object].position = i;
    firstFreed_ = NoGap;
    return components_;
}

}  // namespace z2
