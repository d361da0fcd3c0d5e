#include "platform/popup_menu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QVariant>

namespace z2 {

namespace {

constexpr const char* kMenuOfControl = "z2PopupMenu";
constexpr const char* kControlOfMenu = "z2PopupComponent";

class PopupOpener : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu || !watched->isWidgetType()) return false;
        const auto* click = static_cast<QContextMenuEvent*>(event);
        return openPopupMenu(*static_cast<QWidget*>(watched), click->globalPos());
    }
};

// One opener for all controls, freed with the application.
PopupOpener& opener() {
    static QPointer<PopupOpener> theOpener;
    if (!theOpener) theOpener = new PopupOpener(QCoreApplication::instance());
    return *theOpener;
}

}  // namespace

void setPopupMenu(QWidget& control, QMenu* menu) {
    control.setProperty(kMenuOfControl, QVariant::fromValue(QPointer<QMenu>(menu)));
    if (menu) {
        control.removeEventFilter(&opener());
        control.installEventFilter(&opener());
    }
}

QMenu* popupMenu(const QWidget& control) {
    return control.property(kMenuOfControl).value<QPointer<QMenu>>();
}

bool openPopupMenu(QWidget& control, QPoint globalPosition) {
    QMenu* menu = popupMenu(control);
    if (!menu) return false;
    menu->setProperty(kControlOfMenu, QVariant::fromValue(QPointer<QWidget>(&control)));
    menu->popup(globalPosition);
    return true;
}

bool openPopupMenu(QWidget& control) { return openPopupMenu(control, control.mapToGlobal(control.rect().center())); }

QWidget* popupComponent(const QMenu& menu) {
    return menu.property(kControlOfMenu).value<QPointer<QWidget>>();
}

}  // namespace z2
