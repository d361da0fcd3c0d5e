/*
 * Answers screen readers about a combo box that cannot be edited. A factory handed to Qt looks at
 * the object asked about and makes an AccessibleComboBox if it fits. That interface keeps no state
 * of its own: text, list and open state are read from the box at each call.
 */
#include "platform/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace z2 {

namespace {

class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The open list is its one part; asking for it makes it, as Qt does.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box().view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box().view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // A box named "Level" that shows "Advanced" gives "Level" as its name and "Advanced" as its
    // value; without a name it gives "Advanced" for both.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box().currentText();
        // A list nothing names reads as the item it shows.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() && !box().currentText().isEmpty())
            return box().currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box().view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        // Either action toggles: it closes an open list and opens a closed one.
        if (box().view()->isVisible())
            box().hidePopup();
        else
            box().showPopup();
    }

private:
    QComboBox& box() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* comboBoxInterface(const QString& className, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    // Qt asks with the object's own class name before those of its base classes, so a subclass is
    // answered for in the first round. nullptr leaves an object, such as an editable box, to other
    // factories.
    if (!box || box->isEditable() || className != QLatin1String(box->metaObject()->className())) return nullptr;
    return new AccessibleComboBox(box);
}

}  // namespace

void installAccessibleComboBox() {
    static bool installed = false;
    if (installed) return;
    QAccessible::installFactory(comboBoxInterface);
    installed = true;
}

}  // namespace z2
