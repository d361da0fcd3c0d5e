#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <limits>
#include <vector>

namespace z2 {

// What a component is, as the window code sees it. Several kinds share one Qt
// class (a label, a static text and an image are all QLabel), but the language
// switch and the resets treat them differently, so each keeps its own kind.
enum class Kind {
    Label,
    StaticText,
    Image,
    Bevel,
    SpeedButton,
    Button,  // a push button showing its caption
    GroupBox,
    CheckBox,
    RadioButton,
    ComboBox,
    PictureComboBox,  // a combo box whose items the program paints
    Edit,
    SpinEdit,
    Memo,
    ScrollBox,
    PageControl,
    TabSheet,
    MainMenu,
    MenuItem,
    PopupMenu,
};

// The Tag of a component: a number the program keys families of controls by.
int tagOf(const QObject* component);
void setTag(QObject* component, int tag);

// The help context of a component: a second number a control carries for the
// program, 0 until set.
int helpContextOf(const QObject* component);
void setHelpContext(QObject* component, int helpContext);

struct Component {
    QObject* object;
    Kind kind;
    QString name;
};

// The components of the main window, in the order they were created. A component
// that is freed leaves the registry at once: lookups no longer find it, and the
// creation-order list drops it before it is next read, so that freeing many
// components costs each one the same, in whatever order they go.
class ComponentRegistry : public QObject {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Appends a component under its objectName. A name already in use throws
    // EditorError; unnamed components are allowed but cannot be looked up.
    void add(QObject* component, Kind kind);

    // Gives a registered component another name; a name another component
    // has throws EditorError.
    void rename(QObject* component, const QString& name);

    // Controls still to be built. While some are, any lookup or walk of the
    // registry builds them first, so that nothing reads the window without
    // them; adding, renaming and forgetting components do not.
    void setPendingBuild(std::function<void()> build) { pendingBuild_ = std::move(build); }
    bool hasPendingBuild() const { return bool(pendingBuild_); }
    // Builds what is pending now, if anything.
    void buildPending() const;

    // nullptr when no component has that name.
    QObject* find(const QString& name) const;

    // The named component as T; throws EditorError when it is missing or of another class.
    template <class T>
    T& get(const QString& name) const {
        T* typed = qobject_cast<T*>(find(name));
        if (!typed) missing(name);
        return *typed;
    }

    // Takes a component out now, as freeing it does: for one that is freed
    // later, whose name a new component may take first. Others are ignored.
    void forget(QObject* component);

    bool contains(const QObject* component) const {
        buildPending();
        return entries_.contains(component);
    }
    Kind kindOf(const QObject* component) const;

    // Creation order. Do not free components while walking this list; walk by
    // index (size()/at()) when a step frees what it visits.
    const std::vector<Component>& components() const { return built(); }
    std::size_t size() const { return built().size(); }
    const Component& at(std::size_t position) const { return built().at(position); }

private:
    struct Entry {
        Kind kind;
        // Where it stands in components_.
        std::size_t position;
    };

    [[noreturn]] static void missing(const QString& name);
    // The component that has the name, without building what is pending.
    QObject* named(const QString& name) const;
    // The creation-order list without the components freed since it was last read.
    const std::vector<Component>& dropFreed() const;
    const std::vector<Component>& built() const {
        buildPending();
        return dropFreed();
    }

    // A freed component stays as a null object until one pass drops them all.
    mutable std::vector<Component> components_;
    static constexpr std::size_t NoGap = std::numeric_limits<std::size_t>::max();
    mutable std::size_t firstFreed_ = NoGap;
    // A component forgotten before it is freed keeps its name here until it
    // is freed or another takes the name; lookups pass over it.
    QHash<QString, QObject*> byName_;
    mutable QHash<const QObject*, Entry> entries_;
    mutable std::function<void()> pendingBuild_;
};

}  // namespace z2
