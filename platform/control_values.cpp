/*
 * Keeps a short list of key and value pairs for each control in one hash shared by the whole
 * program and made on first use. Reading never creates an entry; the first valid value set on a
 * control does, and ties the entry to the control's destruction.
 */
#include "platform/control_values.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace z2 {

namespace {

using Values = std::vector<std::pair<ControlValue, QVariant>>;

// A control's values leave with it: the store is the context of the control's
// destroyed connection, so a control outliving the store is left alone.
class Store : public QObject {
public:
    // The pointer holds only until the hash next changes.
    Values* find(const QObject& control) {
        const auto found = values_.find(&control);
        return found == values_.end() ? nullptr : &*found;
    }
    Values& of(QObject& control) {
        const auto found = values_.find(&control);
        if (found != values_.end()) return *found;
        // Connected only when the entry is new, so once per control; the captured address serves
        // as a key and is not dereferenced.
        connect(&control, &QObject::destroyed, this, [this, key = &control] { values_.remove(key); });
        return values_[&control];
    }

private:
    QHash<const QObject*, Values> values_;
};

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace

QVariant valueOf(const QObject& control, ControlValue key) {
    const Values* values = store().find(control);
    if (!values) return {};
    const auto found = std::find_if(values->begin(), values->end(), [key](const auto& v) { return v.first == key; });
    return found == values->end() ? QVariant() : found->second;
}

void setValueOf(QObject& control, ControlValue key, const QVariant& value) {
    // Returns before of(), which would create an entry and a connection just to remove nothing.
    if (!value.isValid() && !store().find(control)) return;
    Values& values = store().of(control);
    const auto found = std::find_if(values.begin(), values.end(), [key](const auto& v) { return v.first == key; });
    if (!value.isValid()) {
        // An emptied list stays in the hash until the control goes, so a later value needs no
        // second connection.
        if (found != values.end()) values.erase(found);
    } else if (found != values.end()) {
        found->second = value;
    } else {
        values.emplace_back(key, value);
    }
}

}  // namespace z2
