#pragma once

#include "platform/component_registry.h"

#include <QRect>
#include <QString>

#include <functional>
#include <span>

class QAction;
class QMenu;
class QWidget;

namespace z2 {

class ScrollBox;

// One control of a window table. parent names a registered component, or the
// window itself (its objectName or an empty text). Captions are UTF-8.
struct ControlRow {
    const char* name;
    Kind kind;
    const char* parent;
    QRect geometry;
    int tag;
    const char* caption;
};

// Creates the control of one row: the Qt object for its kind, objectName, Tag,
// caption, geometry, placed in its parent and registered, and named for screen
// readers (platform/accessible_names.h): a field or picture takes the name of
// the label or picture standing before it, so that one's row comes first.
// Returns the object.
QObject* createControl(ComponentRegistry& registry, QWidget& window, const ControlRow& row);

// A control the program creates while the window is up, with a name made at
// run time and no caption; a widget is shown at once. In a scroll box, the
// box's area grows to cover it as it stands once shown, and never shrinks
// here: where controls of the box were freed, call coverChildren first for
// an exact fit. `beforeShown`, when given, sets the widget up before it is
// shown: one that shows at once, in a parent already shown, lays itself out
// again for each setting made after.
QObject* createRunTimeControl(ComponentRegistry& registry, QWidget& window, const QString& name, Kind kind,
                              const char* parent, QRect geometry, int tag,
                              const std::function<void(QWidget&)>& beforeShown = {});

// A copy of a registered label, image or bevel, made and registered under
// `name` in `parent` (a scroll box places it in its scrolled area), with the
// source's geometry, Tag, picture (shared, not copied), stretching,
// alignment, transparency, auto-size, caption, font and font colour, word
// wrap, hint and whether it shows, help context, and a bevel's shape and
// style; with neither the source's name nor its click handlers. A scroll box
// does not grow for it: call coverChildren once the copies stand.
// The copy is not shown yet: what it shows changes at no cost to painting
// until showCopy() gives it its visibility.
QWidget* copyControl(ComponentRegistry& registry, const QWidget& source, const QString& name, QObject& parent);

// Gives a copy the source's own visibility (whether it shows once its parents
// do, not whether it shows now), unless the copy was shown or hidden since it
// was made.
void showCopy(QWidget& copy, const QWidget& source);

// A scroll box scrolls over all of its children that are not hidden: its
// area grows or shrinks to cover them. A window table's control placed in a
// scroll box is covered so at once.
void coverChildren(ScrollBox& box);

// Creates every row of a table in order; a row's parent must come before it.
void buildControls(ComponentRegistry& registry, QWidget& window, std::span<const ControlRow> rows);

// The caption as the user sees it: a label's text, a group box's title, a tab
// sheet's tab text, a menu item's text. Setting it keeps the accessible names
// that derive from it current.
QString captionOf(const Component& component);
void setCaption(const Component& component, const QString& caption);

// Sets many captions as setCaption does, bringing the names under each group
// box or tab sheet up to date once all are set, so that a sheet's names are
// not worked out again for every group box on it.
struct CaptionChange {
    const Component* component;
    QString caption;
};
void setCaptions(std::span<const CaptionChange> changes);

// The submenu of a menu item, made on first use, for items whose children are
// created at run time.
QMenu& submenuOf(QAction& item);

// The widget that children of a container are placed in: a scroll box places
// them in its scrolled area, a main window in its central widget.
QWidget& childAreaOf(QObject& container);

}  // namespace z2
