#include "platform/accessible_names.h"

#include "platform/hints.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVariant>

#include <optional>

namespace z2 {

namespace {

constexpr const char* kNamedBy = "z2AccessibleNamedBy";
// Set on a control once a label is made its buddy, which only nameNewControl
// does; the label lives as long as the control or is freed with it.
constexpr const char* kLabelled = "z2AccessibleLabelled";

enum class NamedBy { Label, Hint };

std::optional<NamedBy> namingOf(Kind kind) {
    switch (kind) {
    case Kind::Edit:
    case Kind::SpinEdit:
    case Kind::ComboBox:
    case Kind::PictureComboBox:
    case Kind::Memo: return NamedBy::Label;
    case Kind::Image:
    case Kind::SpeedButton: return NamedBy::Hint;
    default: return std::nullopt;
    }
}

// Labels stand a little lower than the fields they name, so a row is where
// the other control's middle lies within the control's height.
bool onRowOf(const QRect& control, const QRect& other) {
    const int middle = other.center().y();
    return control.top() <= middle && middle <= control.bottom();
}

bool sharesColumns(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }

// The nearest registered sibling left of the control on its row; when there
// is none, the nearest one above it.
QWidget* neighbourBefore(const ComponentRegistry& registry, const QWidget& control) {
    const QRect place = control.geometry();
    QWidget* left = nullptr;
    QWidget* above = nullptr;
    for (QObject* child : control.parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling == &control || sibling->isWindow() || !registry.contains(sibling)) continue;
        const QRect other = sibling->geometry();
        if (onRowOf(place, other) && other.right() < place.left()) {
            if (!left || other.right() > left->geometry().right()) left = sibling;
        } else if (sharesColumns(place, other) && other.bottom() < place.top()) {
            if (!above || other.bottom() > above->geometry().bottom()) above = sibling;
        }
    }
    return left ? left : above;
}

// The label or static text standing before the control, if one does.
QLabel* labelBefore(const ComponentRegistry& registry, const QWidget& control) {
    QWidget* before = neighbourBefore(registry, control);
    if (!before) return nullptr;
    const Kind kind = registry.kindOf(before);
    return kind == Kind::Label || kind == Kind::StaticText ? qobject_cast<QLabel*>(before) : nullptr;
}

bool isLabelled(const QWidget& control) { return control.property(kLabelled).toBool(); }

// The tab text of the sheet the control stands on, also in a scroll box on
// it; empty on any other parent.
QString sheetCaption(const QWidget& control) {
    QWidget* sheet = control.parentWidget();
    if (auto* box = qobject_cast<QScrollArea*>(sheet->parentWidget() ? sheet->parentWidget()->parentWidget() : nullptr);
        box && box->widget() == sheet)
        sheet = box->parentWidget();
    for (QObject* up = sheet->parent(); up; up = up->parent())
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) return tabs->tabText(tabs->indexOf(sheet));
    return {};
}

// Empty where Qt's own rules give the name: a button's caption, the label
// that is the control's buddy, the title of the group box it stands in.
QString derivedName(const QWidget& control, NamedBy naming, const QString& hintLine) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button && !button->text().isEmpty())
        return {};
    const bool labelled = isLabelled(control);
    if (!hintLine.isEmpty() && (naming == NamedBy::Hint || !labelled)) return hintLine;
    return labelled ? QString() : sheetCaption(control);
}

}  // namespace

void nameNewControl(const ComponentRegistry& registry, QWidget& control, Kind kind) {
    const std::optional<NamedBy> naming = namingOf(kind);
    if (!naming) return;
    control.setProperty(kNamedBy, static_cast<int>(*naming));
    if (QLabel* label = labelBefore(registry, control); label && !label->buddy()) {
        label->setBuddy(&control);
        control.setProperty(kLabelled, true);
    }
    updateAccessibleTexts(control);
}

void nameCopiedControl(QWidget& copy, const QWidget& source) {
    copy.setProperty(kNamedBy, source.property(kNamedBy));
    updateAccessibleTexts(copy);
}

void updateAccessibleTexts(QWidget& control) {
    const QString lines = hintLines(hint(control));
    control.setAccessibleDescription(lines);
    const QVariant naming = control.property(kNamedBy);
    if (!naming.isValid()) return;
    const QString firstLine = lines.section(QChar('\n'), 0, 0).trimmed();
    control.setAccessibleName(derivedName(control, static_cast<NamedBy>(naming.toInt()), firstLine));
}

}  // namespace z2
