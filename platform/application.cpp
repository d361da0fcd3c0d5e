#include "platform/application.h"

#include "platform/accessible_actions.h"
#include "platform/accessible_combo_box.h"
#include "platform/accessible_spin_edit.h"
#include "platform/error_guard.h"
#include "platform/hints.h"

#include <QWidget>

namespace z2 {

namespace {

// Whether the widget's parents clip all of it away, as they do a row of a
// scroll box below its view.
bool clippedAway(const QWidget& widget) {
    QRect shown = widget.rect();
    for (const QWidget* child = &widget; !child->isWindow() && child->parentWidget(); child = child->parentWidget()) {
        shown.translate(child->pos());
        shown &= child->parentWidget()->rect();
        if (shown.isEmpty()) return true;
    }
    return false;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    installHintDisplay();
    installAccessibleSpinEdit();
    installAccessibleComboBox();
    installAccessibleActions();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Every widget shown asks to be painted later. Out of sight, Qt would
    // still look for it among all its siblings to paint nothing; once it
    // scrolls into sight it is painted as part of what comes into view.
    if (event->type() == QEvent::UpdateLater && receiver->isWidgetType() && clippedAway(*static_cast<QWidget*>(receiver)))
        return true;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        routeCurrentException();
        return false;
    }
}

}  // namespace z2
