/*
 * Turns rows of a window table into live Qt objects and keeps their captions, menus and scroll
 * areas consistent afterwards. A row passes through createControl, which finds its parent in the
 * registry, makes the widget or menu item, places it, then names, tags and registers it.
 * Registration is what lets a later row name this control as its parent, so rows must run from the
 * outside in. Copies and controls made at run time end in the same registry but become visible in
 * steps of their own. Caption changes go through the registered kind, which decides the cast and
 * where the text is kept.
 */
#include "platform/window_builder.h"

#include "platform/accessible_names.h"
#include "platform/hints.h"
#include "platform/picture_control.h"
#include "platform/picture_combo_box.h"
#include "platform/scroll_box.h"
#include "platform/speed_button.h"
#include "platform/spin_edit.h"
#include "savegame/errors.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace z2 {

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// QTabWidget puts its pages into an inner stacked widget, so a sheet's direct parent is not the
// page control. The walk climbs until it meets the first QTabWidget, which for nested page
// controls is the innermost one.
QTabWidget& pageControlOf(const QObject& sheet) {
    for (QObject* up = sheet.parent(); up; up = up->parent())
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) return *tabs;
    throw EditorError("Tab sheet " + sheet.objectName().toStdString() + " is on no page control");
}

// The window is matched by an empty text or its objectName before the registry is asked, so it
// need not be registered itself. Any other name must already be registered, or the row fails with
// an error naming both the control and the parent.
QObject& parentOf(ComponentRegistry& registry, QWidget& window, const ControlRow& row) {
    const QString name = text(row.parent);
    if (name.isEmpty() || name == window.objectName()) return window;
    if (QObject* parent = registry.find(name)) return *parent;
    throw EditorError("Control " + std::string(row.name) + " names an unknown parent " + row.parent);
}

// A widget made in its parent costs less than one made as a window and moved.
QWidget* newWidget(Kind kind, const QString& caption, QWidget* parent = nullptr) {
    // Kinds that have no text of their own ignore the caption here. A tab sheet's caption is kept
    // by its page control and is set when placeWidget adds the tab. A menu item is a QAction and
    // not a widget, so it leaves the switch and ends in the error; createControl sends it to
    // newMenuItem instead.
    switch (kind) {
    case Kind::Label:
    case Kind::StaticText: return new QLabel(caption, parent);
    case Kind::Image: {
        auto* image = new ImageControl(parent);
        image->setAlignment(Qt::AlignCenter);
        return image;
    }
    case Kind::Bevel: {
        auto* bevel = new QFrame(parent);
        bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return bevel;
    }
    case Kind::SpeedButton: {
        auto* button = new SpeedButton(parent);
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return button;
    }
    case Kind::Button: return new QPushButton(caption, parent);
    case Kind::GroupBox: return new QGroupBox(caption, parent);
    case Kind::CheckBox: return new QCheckBox(caption, parent);
    case Kind::RadioButton: return new QRadioButton(caption, parent);
    case Kind::ComboBox: return new QComboBox(parent);
    case Kind::PictureComboBox: return new PictureComboBox(parent);
    case Kind::Edit: return new QLineEdit(caption, parent);
    case Kind::SpinEdit: return new SpinEdit(parent);
    case Kind::Memo: return new QPlainTextEdit(caption, parent);
    case Kind::ScrollBox: return new ScrollBox(parent);
    case Kind::PageControl: return new QTabWidget(parent);
    case Kind::TabSheet: return new QWidget(parent);
    case Kind::MainMenu: return new QMenuBar(parent);
    case Kind::PopupMenu: return new QMenu(parent);
    case Kind::MenuItem: break;
    }
    throw EditorError("No widget for this kind of control");
}

// A control placed in a scroll box: the window's tables cover the box's
// children exactly as each comes; a control made at run time grows the box's
// area once it is shown (createRunTimeControl).
enum class Cover { Exactly, Later };

void placeWidget(QWidget& widget, const ControlRow& row, QObject& parent, QWidget& window, const QString& caption,
                 Cover cover) {
    // Tab sheets, a main window's menu bar and popup menus return early, and their row geometry is
    // not used.
    if (row.kind == Kind::TabSheet) {
        auto* tabs = qobject_cast<QTabWidget*>(&parent);
        if (!tabs) throw EditorError("Tab sheet " + std::string(row.name) + " must be placed on a page control");
        tabs->addTab(&widget, caption);
        return;
    }
    // In a window that is not a QMainWindow, the menu bar falls through and is placed by its
    // geometry like an ordinary child.
    if (row.kind == Kind::MainMenu) {
        if (auto* main = qobject_cast<QMainWindow*>(&window)) {
            main->setMenuBar(qobject_cast<QMenuBar*>(&widget));
            return;
        }
    }
    if (row.kind == Kind::PopupMenu) {
        // setParent with a parent alone clears the window flags and would turn the menu into a
        // child embedded in the window. Passing its own flags keeps it a popup. Its parent is the
        // window, whatever container the row names.
        widget.setParent(&window, widget.windowFlags());
        return;
    }
    // The parent is set before the geometry because the row's coordinates are relative to the area
    // that holds the control.
    widget.setParent(&childAreaOf(parent));
    widget.setGeometry(row.geometry);
    if (cover == Cover::Exactly)
        if (auto* box = qobject_cast<ScrollBox*>(&parent)) coverChildren(*box);
}

// The parent may be a menu bar, a menu or another menu item; in the last case the item goes into
// that item's submenu, made on demand. The bar or menu owns the new item, and submenuOf later
// relies on that parent being a widget.
QAction* newMenuItem(QObject& parent, const QString& caption, const ControlRow& row) {
    if (auto* bar = qobject_cast<QMenuBar*>(&parent)) {
        auto* item = new QAction(caption, bar);
        bar->addAction(item);
        return item;
    }
    QMenu* menu = qobject_cast<QMenu*>(&parent);
    if (auto* owner = qobject_cast<QAction*>(&parent)) menu = &submenuOf(*owner);
    if (!menu) throw EditorError("Menu item " + std::string(row.name) + " must be placed in a menu");
    auto* item = new QAction(caption, menu);
    menu->addAction(item);
    return item;
}

QObject* createControl(ComponentRegistry& registry, QWidget& window, const ControlRow& row, Cover cover) {
    const QString caption = text(row.caption);
    // The name is checked before anything is made, so a duplicate leaves the parent and the
    // registry as they were.
    if (registry.find(text(row.name)))
        throw EditorError("A component named " + std::string(row.name) + " already exists");
    QObject& parent = parentOf(registry, window, row);
    QObject* control = nullptr;
    if (row.kind == Kind::MenuItem) {
        control = newMenuItem(parent, caption, row);
    } else {
        // The widget starts without a parent and belongs to the unique_ptr, so an error while
        // placing it deletes it. Once placed, its Qt parent owns it and the pointer lets go.
        std::unique_ptr<QWidget> widget(newWidget(row.kind, caption));
        placeWidget(*widget, row, parent, window, caption, cover);
        control = widget.release();
    }
    // The registry is handed only the object and its kind, so the name is set before the object is
    // added.
    control->setObjectName(text(row.name));
    setTag(control, row.tag);
    registry.add(control, row.kind);
    if (auto* widget = qobject_cast<QWidget*>(control)) nameNewControl(registry, *widget, row.kind);
    return control;
}

// The area of the box grows to cover one more child, as coverChildren would
// cover it beside children the area covers already.
void growToCover(ScrollBox& box, const QWidget& child) {
    QWidget* area = box.widget();
    // QRect's right and bottom are the last pixels inside, hence the + 1 below. An area of 200 by
    // 100 with a child at (180, 90) sized 50 by 20 unites to right 229 and bottom 109, giving 230
    // by 110. Starting from the current size means the area never shrinks, and the 1 by 1
    // rectangle gives an empty area a minimum size.
    const QRect covered = QRect(QPoint(0, 0), area->size()) | child.geometry() | QRect(0, 0, 1, 1);
    area->resize(covered.right() + 1, covered.bottom() + 1);
}

}  // namespace

QObject* createControl(ComponentRegistry& registry, QWidget& window, const ControlRow& row) {
    return createControl(registry, window, row, Cover::Exactly);
}

QWidget* copyControl(ComponentRegistry& registry, const QWidget& source, const QString& name, QObject& parent) {
    const Kind kind = registry.kindOf(&source);
    // The casts further down rest on this check: a bevel is treated as a QFrame, the other two
    // kinds as a QLabel.
    if (kind != Kind::Label && kind != Kind::Image && kind != Kind::Bevel)
        throw EditorError("Only labels, images and bevels are copied");
    // The copy already has its parent, but the unique_ptr still guards it until the end: deleting
    // it after an error also takes it out of the parent.
    std::unique_ptr<QWidget> copy(newWidget(kind, QString(), &childAreaOf(parent)));
    copy->setGeometry(source.geometry());
    // Each setting a control keeps costs it memory: what is still at its
    // default stays unset.
    setTag(copy.get(), tagOf(&source));
    if (const int helpContext = helpContextOf(&source)) setHelpContext(copy.get(), helpContext);
    if (const QString text = hint(source); !text.isEmpty()) setHint(*copy, text);
    if (showsHint(source)) setShowHint(*copy, true);
    copy->setAutoFillBackground(source.autoFillBackground());
    // Qt sets these attributes on a widget given a font or palette of its own. Without the tests,
    // a copy of a source that merely inherits them would be pinned to the current values and stop
    // following its new parent.
    if (source.testAttribute(Qt::WA_SetFont)) copy->setFont(source.font());
    if (source.testAttribute(Qt::WA_SetPalette)) copy->setPalette(source.palette());
    if (kind == Kind::Bevel) {
        qobject_cast<QFrame*>(copy.get())->setFrameStyle(qobject_cast<const QFrame*>(&source)->frameStyle());
    } else {
        const auto& from = *qobject_cast<const QLabel*>(&source);
        auto* to = qobject_cast<QLabel*>(copy.get());
        // A label holds a caption or a picture, never both.
        if (kind == Kind::Image)
            to->setPixmap(shownPicture(from));
        else
            to->setText(from.text());
        to->setScaledContents(from.hasScaledContents());
        to->setAlignment(from.alignment());
        to->setWordWrap(from.wordWrap());
        if (autoSize(from)) setAutoSize(*to, true);
    }
    copy->setObjectName(name);
    registry.add(copy.get(), kind);
    nameCopiedControl(*copy, source);
    return copy.release();
}

// isHidden() is asked instead of isVisible(): a source on a tab that is not selected is not
// visible, yet not hidden either, and its copy must show when its own parents do.
void showCopy(QWidget& copy, const QWidget& source) {
    // Any show() or hide() sets the attribute; a new widget has it clear.
    if (!copy.testAttribute(Qt::WA_WState_ExplicitShowHide)) copy.setVisible(!source.isHidden());
}

void coverChildren(ScrollBox& box) {
    QWidget* area = box.widget();
    // childrenRect leaves out hidden children. A single child at (10, 20) sized 30 by 40 ends at
    // right 39 and bottom 59, so the area becomes 40 by 60. Uniting with the pixel at the origin
    // keeps the top left corner covered and leaves 1 by 1 when no child counts.
    const QRect covered = area->childrenRect().united(QRect(0, 0, 1, 1));
    area->resize(covered.right() + 1, covered.bottom() + 1);
}

QObject* createRunTimeControl(ComponentRegistry& registry, QWidget& window, const QString& name, Kind kind,
                              const char* parent, QRect geometry, int tag,
                              const std::function<void(QWidget&)>& beforeShown) {
    // The row stores bare pointers, so these bytes need a variable that outlives the call below.
    const QByteArray utf8 = name.toUtf8();
    QObject* made = createControl(registry, window, {utf8.constData(), kind, parent, geometry, tag, ""}, Cover::Later);
    // A menu item is no widget: it is returned as created, and beforeShown is not called for it.
    if (auto* widget = qobject_cast<QWidget*>(made)) {
        // This runs before the box grows, so a size or position changed here is the one that gets
        // covered.
        if (beforeShown) beforeShown(*widget);
        widget->show();
        // A hidden control does not count for the area of the scroll box it
        // stands in: it is covered once shown, as it stands then. Covering
        // only the new control keeps making many controls in one box linear.
        if (auto* box = qobject_cast<ScrollBox*>(registry.find(text(parent)))) growToCover(*box, *widget);
    }
    return made;
}

void buildControls(ComponentRegistry& registry, QWidget& window, std::span<const ControlRow> rows) {
    // An error in one row stops the loop, and the controls of the rows before it stay in place.
    for (const ControlRow& row : rows) createControl(registry, window, row);
}

// The casts rely on each component being registered under the kind it was created as. Kinds
// without a caption give an empty string, whereas setting a caption on them is an error.
QString captionOf(const Component& component) {
    QObject* object = component.object;
    switch (component.kind) {
    case Kind::Label:
    case Kind::StaticText: return qobject_cast<QLabel*>(object)->text();
    case Kind::GroupBox: return qobject_cast<QGroupBox*>(object)->title();
    case Kind::SpeedButton:
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton: return qobject_cast<QAbstractButton*>(object)->text();
    case Kind::MenuItem: return qobject_cast<QAction*>(object)->text();
    case Kind::TabSheet: {
        QTabWidget& tabs = pageControlOf(*object);
        // The tab text belongs to the page control, so the index is looked up at each call and
        // stays right if tabs are moved or removed.
        return tabs.tabText(tabs.indexOf(qobject_cast<QWidget*>(object)));
    }
    default: return {};
    }
}

namespace {

// Shows the caption; returns the group box or tab sheet whose controls take
// their fallback names from it, or nullptr.
QWidget* showCaption(const Component& component, const QString& caption) {
    // Labels and buttons bring their own accessible texts up to date at once. For a group box or
    // tab sheet the work covers everything beneath it, so the holder is returned and the caller
    // chooses when to do it.
    QObject* object = component.object;
    switch (component.kind) {
    case Kind::Label:
    case Kind::StaticText:
        qobject_cast<QLabel*>(object)->setText(caption);
        updateAccessibleTexts(*qobject_cast<QWidget*>(object));
        return nullptr;
    case Kind::GroupBox: {
        auto* box = qobject_cast<QGroupBox*>(object);
        box->setTitle(caption);
        return box;
    }
    case Kind::SpeedButton:
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton:
        qobject_cast<QAbstractButton*>(object)->setText(caption);
        updateAccessibleTexts(*qobject_cast<QWidget*>(object));
        return nullptr;
    case Kind::MenuItem: qobject_cast<QAction*>(object)->setText(caption); return nullptr;
    case Kind::TabSheet: {
        auto* sheet = qobject_cast<QWidget*>(object);
        QTabWidget& tabs = pageControlOf(*sheet);
        tabs.setTabText(tabs.indexOf(sheet), caption);
        return sheet;
    }
    default: throw EditorError("Component " + component.name.toStdString() + " has no caption");
    }
}

}  // namespace

void setCaption(const Component& component, const QString& caption) {
    if (QWidget* holder = showCaption(component, caption)) updateNamesUnder(*holder);
}

void setCaptions(std::span<const CaptionChange> changes) {
    // Every caption is set before any names are worked out, so those names see only the new texts.
    std::vector<QWidget*> holders;
    for (const CaptionChange& change : changes)
        if (QWidget* holder = showCaption(*change.component, change.caption)) holders.push_back(holder);
    // The names under a holder are brought up to date with those of every holder inside it.
    for (QWidget* holder : holders) {
        // If a sheet and two group boxes on it all changed, both boxes have the sheet as ancestor
        // and are skipped, and one pass from the sheet serves all three. Comparing the pointers
        // first keeps a holder from counting as its own ancestor, even when it is listed twice.
        const auto inside = [holder](QWidget* outer) { return outer != holder && outer->isAncestorOf(holder); };
        if (std::none_of(holders.begin(), holders.end(), inside)) updateNamesUnder(*holder);
    }
}

QMenu& submenuOf(QAction& item) {
    if (auto* menu = item.menu<QMenu*>()) return *menu;
    // setMenu does not take ownership, so the menu is given the widget that holds the item as its
    // parent and is freed with it.
    auto* menu = new QMenu(item.text(), qobject_cast<QWidget*>(item.parent()));
    item.setMenu(menu);
    return *menu;
}

// The order of the tests matters: scroll boxes and main windows are widgets too, so the general
// case comes last. A main window without a central widget holds its children itself. Objects that
// are not widgets, such as menu items, end in the error.
QWidget& childAreaOf(QObject& container) {
    if (auto* box = qobject_cast<ScrollBox*>(&container)) return *box->widget();
    if (auto* main = qobject_cast<QMainWindow*>(&container); main && main->centralWidget())
        return *main->centralWidget();
    if (auto* widget = qobject_cast<QWidget*>(&container)) return *widget;
    throw EditorError("Component " + container.objectName().toStdString() + " cannot hold controls");
}

}  // namespace z2
