#include "platform/accessible_actions.h"

#include "platform/popup_menu.h"
#include "platform/speed_button.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include <utility>

namespace z2 {

namespace {

template <class Action>
void runAfterTheCall(QWidget& control, Action action) {
    QMetaObject::invokeMethod(&control, std::move(action), Qt::QueuedConnection);
}

class AccessibleSpeedButton : public QAccessibleWidget {
public:
    explicit AccessibleSpeedButton(SpeedButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    // The checkable state may change after the interface is made.
    QAccessible::Role role() const override {
        return button().isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button().isCheckable();
        state.checked = button().isChecked();
        state.pressed = button().isDown();
        state.hasPopup = popupMenu(button()) != nullptr;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() && !button().text().isEmpty())
            return button().text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        QStringList names;
        if (button().isEnabled()) {
            if (button().isCheckable()) names << toggleAction();
            names << pressAction();
            if (popupMenu(button())) names << showMenuAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        SpeedButton* target = &button();
        if (action == pressAction() || action == toggleAction())
            runAfterTheCall(*target, [target] { target->activate(); });
        else if (action == showMenuAction())
            runAfterTheCall(*target, [target] { if (target->isEnabled()) openPopupMenu(*target); });
        else
            QAccessibleWidget::doAction(action);
    }

private:
    SpeedButton& button() const { return *static_cast<SpeedButton*>(widget()); }
};

QAccessibleInterface* actingInterface(const QString& className, QObject* object) {
    if (auto* button = qobject_cast<SpeedButton*>(object);
        button && className == QLatin1String(SpeedButton::staticMetaObject.className()))
        return new AccessibleSpeedButton(button);
    return nullptr;
}

}  // namespace

void installAccessibleActions() {
    static bool installed = false;
    if (installed) return;
    QAccessible::installFactory(actingInterface);
    installed = true;
}

}  // namespace z2
