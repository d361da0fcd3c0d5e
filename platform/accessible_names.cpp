#include "platform/accessible_names.h"

#include "platform/control_values.h"

#include "platform/hints.h"
#include "platform/scroll_box.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace z2 {

namespace {

enum class NamedBy { Field, Picture, Button, Value, Colour };

std::optional<NamedBy> namingOf(Kind kind) {
    switch (kind) {
    case Kind::Edit:
    case Kind::SpinEdit:
    case Kind::ComboBox:
    case Kind::PictureComboBox:
    case Kind::Memo: return NamedBy::Field;
    case Kind::Image: return NamedBy::Picture;
    case Kind::SpeedButton: return NamedBy::Button;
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

struct Neighbours {
    QWidget* left = nullptr;   // the nearest registered sibling left of the control on its row
    QWidget* above = nullptr;  // the nearest one above it in its columns
};

Neighbours neighboursOf(const ComponentRegistry& registry, const QWidget& control) {
    const QRect place = control.geometry();
    Neighbours found;
    for (QObject* child : control.parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling == &control || sibling->isWindow() || !registry.contains(sibling)) continue;
        const QRect other = sibling->geometry();
        if (onRowOf(place, other) && other.right() < place.left()) {
            if (!found.left || other.right() > found.left->geometry().right()) found.left = sibling;
        } else if (sharesColumns(place, other) && other.bottom() < place.top()) {
            if (!found.above || other.bottom() > found.above->geometry().bottom()) found.above = sibling;
        }
    }
    return found;
}

// A label, static text or, for a field, a picture that names no control yet.
QLabel* freeLabeller(const ComponentRegistry& registry, QWidget* candidate, NamedBy naming) {
    if (!candidate) return nullptr;
    const Kind kind = registry.kindOf(candidate);
    const bool labels = kind == Kind::Label || kind == Kind::StaticText || (naming == NamedBy::Field && kind == Kind::Image);
    auto* label = labels ? qobject_cast<QLabel*>(candidate) : nullptr;
    return label && !label->buddy() ? label : nullptr;
}

// A field takes the labeller left of it, else the one above it; a picture or
// button only a label left of it.
QLabel* labellerBefore(const ComponentRegistry& registry, const QWidget& control, NamedBy naming) {
    const Neighbours near = neighboursOf(registry, control);
    if (QLabel* left = freeLabeller(registry, near.left, naming)) return left;
    return naming == NamedBy::Field ? freeLabeller(registry, near.above, naming) : nullptr;
}

QLabel* labellerOf(const QWidget& control) { return valueOf(control, ControlValue::Labeller).value<QPointer<QLabel>>(); }

// A label reads its caption; a picture the name it was given.
QString nameOf(const QLabel& labeller) {
    return labeller.accessibleName().isEmpty() ? labeller.text() : labeller.accessibleName();
}

// The group box or tab sheet the control stands on, also in a scroll box on
// it; nullptr on any other parent.
QWidget* captionHolderOf(const QWidget& control) {
    QWidget* holder = control.parentWidget();
    if (auto* box = qobject_cast<ScrollBox*>(holder->parentWidget() ? holder->parentWidget()->parentWidget() : nullptr);
        box && box->widget() == holder)
        holder = box->parentWidget();
    if (qobject_cast<QGroupBox*>(holder)) return holder;
    for (QObject* up = holder->parent(); up; up = up->parent())
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) return tabs->indexOf(holder) >= 0 ? holder : nullptr;
    return nullptr;
}

QString captionOfHolder(QWidget& holder) {
    if (auto* box = qobject_cast<QGroupBox*>(&holder)) return box->title();
    for (QObject* up = holder.parent(); up; up = up->parent())
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) return tabs->tabText(tabs->indexOf(&holder));
    return {};
}

// What a control is named after: the caption of `source`, then the caption
// of `word`, `number` or `row`.
struct NameParts {
    QPointer<QWidget> source;
    QPointer<QWidget> word;
    int number = 0;
    QString row;
};

QString captionOf(QWidget& source) {
    if (auto* label = qobject_cast<QLabel*>(&source)) return label->text();
    return captionOfHolder(source);
}

QString partsName(const NameParts& parts) {
    if (!parts.source) return {};
    QString name = captionOf(*parts.source);
    if (parts.word) {
        // A word inside a name: a label's caption without the colon that ends it.
        QString word = captionOf(*parts.word);
        if (word.endsWith(':')) word.chop(1);
        name += ' ' + word;
    }
    if (parts.number > 0) name += ' ' + QString::number(parts.number);
    if (!parts.row.isEmpty()) name += ' ' + parts.row;
    return name;
}

// The controls named after a label's caption, kept on the label.
class NamedAfterLabel : public QObject {
public:
    using QObject::QObject;
    std::vector<QPointer<QWidget>> controls;
};

NamedAfterLabel* namedAfter(const QLabel& label) {
    for (QObject* child : label.children())
        if (auto* named = dynamic_cast<NamedAfterLabel*>(child)) return named;
    return nullptr;
}

void nameAfterParts(QWidget& control, const NameParts& parts) {
    setValueOf(control, ControlValue::NameParts, QVariant::fromValue(parts));
    // A label's new caption renames what is named after it; a holder's reaches
    // its controls through updateNamesUnder.
    for (QWidget* source : {parts.source.data(), parts.word.data()}) {
        auto* label = qobject_cast<QLabel*>(source);
        if (!label) continue;
        NamedAfterLabel* named = namedAfter(*label);
        if (!named) named = new NamedAfterLabel(label);
        // The rows of the last file are freed together before the next file's are named.
        if (!named->controls.empty() && !named->controls.front()) std::erase(named->controls, nullptr);
        named->controls.emplace_back(&control);
    }
    updateAccessibleTexts(control);
}

QString fallbackName(const QWidget& control) {
    QWidget* holder = captionHolderOf(control);
    if (!holder) return {};
    const QString caption = captionOfHolder(*holder);
    const int number = valueOf(control, ControlValue::FallbackNumber).toInt();
    return number > 0 ? caption + ' ' + QString::number(number) : caption;
}

// Empty where Qt's own rule gives the name: a button's caption.
QString derivedName(const QWidget& control, NamedBy naming, const QString& hintLine) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button && !button->text().isEmpty())
        return {};
    const QLabel* labeller = labellerOf(control);
    switch (naming) {
    case NamedBy::Field:
        if (labeller) return nameOf(*labeller);
        break;
    case NamedBy::Picture:
        if (const QString shown = valueOf(control, ControlValue::ShownName).toString(); !shown.isEmpty()) return shown;
        break;
    case NamedBy::Button: break;
    case NamedBy::Value: {
        const QString value = qobject_cast<const QLabel*>(&control)->text();
        return value.isEmpty() || !labeller ? value : nameOf(*labeller) + ' ' + value;
    }
    case NamedBy::Colour: {
        const QString colour = valueOf(control, ControlValue::ShownName).toString();
        return hintLine.isEmpty() ? colour : colour + ' ' + hintLine;
    }
    }
    if (!hintLine.isEmpty()) return hintLine;
    if (labeller) return nameOf(*labeller);
    return fallbackName(control);
}

void numberFallback(QWidget& control) {
    QWidget* holder = captionHolderOf(control);
    if (!holder) return;
    const int number = valueOf(*holder, ControlValue::FallbackCount).toInt() + 1;
    setValueOf(*holder, ControlValue::FallbackCount, number);
    setValueOf(control, ControlValue::FallbackNumber, number);
}

// The holder's next control takes the number again where it was the last given.
void dropFallbackNumber(QWidget& control) {
    const QVariant number = valueOf(control, ControlValue::FallbackNumber);
    if (!number.isValid()) return;
    setValueOf(control, ControlValue::FallbackNumber, QVariant());
    if (QWidget* holder = captionHolderOf(control); holder && valueOf(*holder, ControlValue::FallbackCount) == number)
        setValueOf(*holder, ControlValue::FallbackCount, number.toInt() - 1);
}

void releaseLabeller(QWidget& control) {
    if (QLabel* labeller = labellerOf(control)) labeller->setBuddy(nullptr);
    setValueOf(control, ControlValue::Labeller, QVariant());
}

void nameBy(QWidget& control, QLabel& labeller) {
    labeller.setBuddy(&control);
    setValueOf(control, ControlValue::Labeller, QVariant::fromValue(QPointer<QLabel>(&labeller)));
}

}  // namespace

void nameNewControl(const ComponentRegistry& registry, QWidget& control, Kind kind) {
    const std::optional<NamedBy> naming = namingOf(kind);
    if (!naming) return;
    setValueOf(control, ControlValue::NamedBy, static_cast<int>(*naming));
    if (QLabel* labeller = labellerBefore(registry, control, *naming))
        nameBy(control, *labeller);
    else
        numberFallback(control);
    updateAccessibleTexts(control);
}

void nameCopiedControl(QWidget& copy, const QWidget& source) {
    setValueOf(copy, ControlValue::NamedBy, valueOf(source, ControlValue::NamedBy));
    if (const QVariant shown = valueOf(source, ControlValue::ShownName); shown.isValid()) setValueOf(copy, ControlValue::ShownName, shown);
    updateAccessibleTexts(copy);
}

void updateAccessibleTexts(QWidget& control) {
    const QString lines = hintLines(hint(control));
    control.setAccessibleDescription(lines);
    const QVariant naming = valueOf(control, ControlValue::NamedBy);
    if (const QVariant parts = valueOf(control, ControlValue::NameParts); parts.isValid()) {
        control.setAccessibleName(partsName(parts.value<NameParts>()));
    } else if (naming.isValid()) {
        const QString firstLine = lines.section(QChar('\n'), 0, 0).trimmed();
        control.setAccessibleName(derivedName(control, static_cast<NamedBy>(naming.toInt()), firstLine));
    }
    // What a label or picture names follows its name.
    auto* label = qobject_cast<QLabel*>(&control);
    if (!label) return;
    if (label->buddy() && labellerOf(*label->buddy()) == label) updateAccessibleTexts(*label->buddy());
    if (NamedAfterLabel* named = namedAfter(*label))
        for (QWidget* after : named->controls)
            if (after) updateAccessibleTexts(*after);
}

void nameAfter(QWidget& control, QWidget& source, int number) { nameAfterParts(control, {&source, nullptr, number, {}}); }

void nameAfter(QWidget& control, QWidget& source, QWidget& word) { nameAfterParts(control, {&source, &word, 0, {}}); }

void setColourName(QLabel& picture, const QString& colour) {
    setValueOf(picture, ControlValue::NamedBy, static_cast<int>(colour.isEmpty() ? NamedBy::Picture : NamedBy::Colour));
    setValueOf(picture, ControlValue::ShownName, colour.isEmpty() ? QVariant() : QVariant(colour));
    updateAccessibleTexts(picture);
}

void setPictureName(QLabel& picture, const QString& name) {
    setValueOf(picture, ControlValue::ShownName, name);
    updateAccessibleTexts(picture);
}

void nameValueLabel(QLabel& value, QLabel& labeller) {
    // A value names nothing: what took it for its label falls back on its caption.
    if (QWidget* named = value.buddy(); named && labellerOf(*named) == &value) {
        releaseLabeller(*named);
        numberFallback(*named);
        updateAccessibleTexts(*named);
    }
    setValueOf(value, ControlValue::NamedBy, static_cast<int>(NamedBy::Value));
    nameBy(value, labeller);
    updateAccessibleTexts(value);
}

void nameUnderHeading(QWidget& control, QLabel& heading, const QString& row) {
    releaseLabeller(control);
    dropFallbackNumber(control);
    nameAfterParts(control, {&heading, nullptr, 0, row});
}

void showValue(QLabel& value, const QString& text) {
    value.setText(text);
    updateAccessibleTexts(value);
}

void updateNamesUnder(QWidget& container) {
    for (QWidget* control : container.findChildren<QWidget*>()) {
        const bool named = valueOf(*control, ControlValue::FallbackNumber).isValid() ||
                           valueOf(*control, ControlValue::NameParts).isValid();
        if (named) updateAccessibleTexts(*control);
    }
}

void returnFallbackNumbers(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        const QVariant number = valueOf(*control, ControlValue::FallbackNumber);
        if (!number.isValid()) continue;
        QWidget* holder = captionHolderOf(*control);
        if (!holder) continue;
        const int count = valueOf(*holder, ControlValue::FallbackCount).toInt();
        setValueOf(*holder, ControlValue::FallbackCount, std::min(count, number.toInt() - 1));
    }
}

}  // namespace z2
