/*
 * Presents a SpinEdit to assistive technology as a single value control without children. Qt asks
 * the installed factory for an interface, and the object it returns holds no value of its own: it
 * reads text, value, limits and step from the widget at the time of the call. Writes go back
 * through enterTyped and step, and a disabled widget takes neither.
 */
#include "platform/accessible_spin_edit.h"

#include "platform/spin_edit.h"

#include <QAccessibleWidget>
#include <QLocale>

namespace z2 {

namespace {

// The text a value is typed as: a whole number in plain digits, anything else
// as it reads, which the typing rules then turn down.
QString typedText(const QVariant& value) {
    const int type = value.typeId();
    // QVariant's own conversion may give a large double an exponent, as 1e+06; 'f' writes 1000000.
    if (type == QMetaType::Double || type == QMetaType::Float)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

class AccessibleSpinEdit : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSpinEdit(SpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The void pointer must address the value interface's own base subobject, which with two
        // base classes need not start where the object does.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The editor and the arrows are parts of this one control.
    int childCount() const override { return 0; }
    // These overrides must agree with the zero count, since QAccessibleWidget would report the
    // child widgets.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? spin().text() : QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return spin().value(); }
    void setCurrentValue(const QVariant& value) override {
        if (spin().isEnabled() && value.isValid()) spin().enterTyped(typedText(value));
    }
    QVariant maximumValue() const override { return spin().maxValue(); }
    QVariant minimumValue() const override { return spin().minValue(); }
    QVariant minimumStepSize() const override { return spin().increment(); }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != increaseAction() && action != decreaseAction()) {
            QAccessibleWidget::doAction(action);
        } else if (spin().isEnabled()) {
            spin().step(action == increaseAction() ? +1 : -1);
        }
    }

private:
    SpinEdit& spin() const { return *static_cast<SpinEdit*>(widget()); }
};

QAccessibleInterface* spinEditInterface(const QString& className, QObject* object) {
    auto* spin = qobject_cast<SpinEdit*>(object);
    // Qt asks again with the names of the base classes, so an object of a derived class is turned
    // down under its own name and accepted under SpinEdit's.
    if (!spin || className != QLatin1String(SpinEdit::staticMetaObject.className())) return nullptr;
    return new AccessibleSpinEdit(spin);
}

}  // namespace

void installAccessibleSpinEdit() {
    static bool installed = false;
    if (installed) return;
    QAccessible::installFactory(spinEditInterface);
    installed = true;
}

}  // namespace z2
