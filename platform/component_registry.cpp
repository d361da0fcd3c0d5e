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

void ComponentRegistry::add(QObject* component, Kind kind) {
    const QString name = component->objectName();
    // A new component may take the address of a freed one still listed.
    dropFreed();
    if (entries_.contains(component))
        throw EditorError("Component registered twice: " + name.toStdString());
    if (!name.isEmpty()) {
        if (byName_.contains(name))
            throw EditorError("A component named " + name.toStdString() + " already exists");
        byName_.insert(name, component);
    }
    components_.push_back({component, kind, name});
    entries_.insert(component, {kind, name});
    connect(component, &QObject::destroyed, this, [this, component] { forget(component); });
}

void ComponentRegistry::rename(QObject* component, const QString& name) {
    dropFreed();
    const auto found = std::find_if(components_.rbegin(), components_.rend(),
                                    [component](const Component& c) { return c.object == component; });
    if (found == components_.rend()) throw EditorError("Not a registered component");
    if (found->name == name) return;
    if (!name.isEmpty() && byName_.contains(name))
        throw EditorError("A component named " + name.toStdString() + " already exists");
    if (!found->name.isEmpty()) byName_.remove(found->name);
    if (!name.isEmpty()) byName_.insert(name, component);
    found->name = name;
    entries_[component].name = name;
    component->setObjectName(name);
}

void ComponentRegistry::buildPending() const {
    if (!pendingBuild_) return;
    // Taken out first: the build looks its own controls up.
    const std::function<void()> build = std::exchange(pendingBuild_, {});
    build();
}

QObject* ComponentRegistry::find(const QString& name) const {
    buildPending();
    return byName_.value(name, nullptr);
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

void ComponentRegistry::forget(QObject* component) {
    const auto found = entries_.constFind(component);
    if (found == entries_.constEnd()) return;
    if (!found->name.isEmpty()) byName_.remove(found->name);
    entries_.erase(found);
    // Run-time controls are mostly freed last first.
    if (components_.back().object == component)
        components_.pop_back();
    else
        freed_.insert(component);
}

const std::vector<Component>& ComponentRegistry::dropFreed() const {
    if (freed_.isEmpty()) return components_;
    std::erase_if(components_, [this](const Component& c) { return freed_.contains(c.object); });
    freed_.clear();
    return components_;
}

}  // namespace z2
