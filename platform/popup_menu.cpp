/*
 * Opens a control's menu from an event filter, so that no widget class has to be derived for it.
 * One filter object serves the controls given a menu; it looks the menu up on the control when the
 * event comes. Opening notes the control on the menu, where popupComponent reads it back.
 */
#include "platform/popup_menu.h"

#include "platform/control_values.h"

#include "platform/acting_picture.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QVariant>

namespace z2 {

namespace {

// The window system sends the Menu key as a context menu request of the
// keyboard, placed at the middle of the control; some send the key alone.
bool isMenuKey(const QKeyEvent& key) {
    // Shift must be the only modifier: Ctrl+Shift+F10 does not count.
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

class PopupOpener : public QObject {
public:
    using QObject::QObject;

protected:
    // True ends the event here; false lets it go on to the control, as when it has no menu.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto& control = *static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ContextMenu)
            return openPopupMenu(control, static_cast<QContextMenuEvent*>(event)->globalPos());
        if (event->type() == QEvent::KeyPress && isMenuKey(*static_cast<QKeyEvent*>(event)))
            return openPopupMenu(control);
        return false;
    }
};

// One opener for all controls, freed with the application.
PopupOpener& opener() {
    // Turns null when the application frees the opener, so a later application gets a new one.
    static QPointer<PopupOpener> theOpener;
    if (!theOpener) theOpener = new PopupOpener(QCoreApplication::instance());
    return *theOpener;
}

}  // namespace

void setPopupMenu(QWidget& control, QMenu* menu) {
    // The guarded pointer reads as null once the menu is deleted. A null menu leaves the filter
    // installed, but it then finds nothing to open.
    setValueOf(control, ControlValue::PopupMenu, QVariant::fromValue(QPointer<QMenu>(menu)));
    if (menu) {
        control.removeEventFilter(&opener());
        control.installEventFilter(&opener());
    }
    if (qobject_cast<QLabel*>(&control)) setPictureAction(control, PictureAction::Menu, menu != nullptr);
}

QMenu* popupMenu(const QWidget& control) {
    return valueOf(control, ControlValue::PopupMenu).value<QPointer<QMenu>>();
}

bool openPopupMenu(QWidget& control, QPoint globalPosition) {
    QMenu* menu = popupMenu(control);
    if (!menu) return false;
    // Noted before the menu opens, so that code run by its opening can already ask for the
    // control.
    setValueOf(*menu, ControlValue::PopupComponent, QVariant::fromValue(QPointer<QWidget>(&control)));
    menu->popup(globalPosition);
    return true;
}

bool openPopupMenu(QWidget& control) { return openPopupMenu(control, control.mapToGlobal(control.rect().center())); }

QWidget* popupComponent(const QMenu& menu) {
    return valueOf(menu, ControlValue::PopupComponent).value<QPointer<QWidget>>();
}

}  // namespace z2
