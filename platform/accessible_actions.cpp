/*
 * Gives custom buttons and clickable pictures a role, state, name and list of actions that
 * assistive tools can read and invoke. A factory registered with Qt picks the interface class for
 * an object, and the interface then asks the live widget on each query, so nothing is cached here.
 * Actions are not run inside the accessibility call but queued to the widget's event loop. Other
 * widgets get no interface from this factory, and Qt goes on to look elsewhere.
 */
#include "platform/accessible_actions.h"

#include "platform/acting_picture.h"
#include "platform/popup_menu.h"
#include "platform/speed_button.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>

#include <utility>

namespace z2 {

namespace {

// An action may open a menu or a dialog and not return for a long time, so it is queued and the
// caller gets its answer at once. With the control as context object, Qt drops the queued call if
// the control is destroyed first.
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
        // The button's own text is a fallback: an accessible name set on the widget wins, and the
        // base class handles the rest.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() && !button().text().isEmpty())
            return button().text();
        return QAccessibleWidget::text(kind);
    }

    // An enabled, checkable button with a menu offers toggle, press and show menu, in that order,
    // followed by the base class's actions. A disabled one offers just the latter.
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
        // Press and toggle are the same thing here, since activate() is called for both.
        if (action == pressAction() || action == toggleAction())
            runAfterTheCall(*target, [target] { target->activate(); });
        else if (action == showMenuAction())
            runAfterTheCall(*target, [target] { if (target->isEnabled()) openPopupMenu(*target); });
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a SpeedButton.
    SpeedButton& button() const { return *static_cast<SpeedButton*>(widget()); }
};

class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        // A click action outweighs the looks: such a picture is a button even when it is a label
        // with text. Otherwise a label without a pixmap counts as text, and everything else as a
        // graphic.
        if (hasPictureAction(*object(), PictureAction::Click)) return QAccessible::Button;
        const auto* label = qobject_cast<const QLabel*>(object());
        return label && label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = hasPictureAction(*object(), PictureAction::Menu);
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        const auto* label = qobject_cast<const QLabel*>(object());
        if (kind == QAccessible::Name && label && widget()->accessibleName().isEmpty() && !label->text().isEmpty())
            return label->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            if (hasPictureAction(*object(), PictureAction::Click)) names << pressAction();
            if (hasPictureAction(*object(), PictureAction::Menu)) names << showMenuAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        QWidget* picture = widget();
        if (action == pressAction())
            runAfterTheCall(*picture, [picture] {
                // Both conditions are checked again at run time, since the picture may have been
                // disabled or lost its click action after the request was queued.
                if (picture->isEnabled() && hasPictureAction(*picture, PictureAction::Click)) activatePicture(*picture);
            });
        else if (action == showMenuAction())
            runAfterTheCall(*picture, [picture] { if (picture->isEnabled()) openPopupMenu(*picture); });
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt calls a factory with the object's class name and then with those of its base classes. The
// name test makes a class derived from SpeedButton match when the search reaches SpeedButton
// itself.
QAccessibleInterface* actingInterface(const QString& className, QObject* object) {
    if (auto* button = qobject_cast<SpeedButton*>(object);
        button && className == QLatin1String(SpeedButton::staticMetaObject.className()))
        return new AccessibleSpeedButton(button);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && isActingPicture(*widget)) return new AccessiblePicture(widget);
    return nullptr;
}

}  // namespace

void installAccessibleActions() {
    static bool installed = false;
    if (installed) return;
    QAccessible::installFactory(actingInterface);
    installed = true;
}

// Qt keeps the interface it once made for an object. If that was made before the widget became an
// acting picture it is of another class, so it is deleted and the next query goes through the
// factory again. Call this after the picture has its action.
void useAccessiblePicture(QWidget& picture) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&picture);
    if (made && !dynamic_cast<AccessiblePicture*>(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace z2
