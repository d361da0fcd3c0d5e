/*
 * Stores a hint's text and its shown flag as values on the control, and answers tool tip requests
 * from them through one event filter on the application. Both values are read at each request, so
 * a change counts from the next tip on. Every change of the text goes through setHint, which keeps
 * the accessible texts in step.
 */
#include "platform/hints.h"

#include "platform/control_values.h"

#include "platform/accessible_names.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace z2 {

namespace {

int& hidePause() {
    static int pause = -1;
    return pause;
}

// A control with a hint text answers the tip request itself, shown or not;
// one without lets the request go on to its parent.
class HintDisplay : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application sees the events of all kinds of objects; the widget test is
        // what makes the cast for showText valid.
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        const QString text = hint(*watched);
        if (text.isEmpty()) return false;
        if (showsHint(*watched)) {
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), hintDisplayText(text), static_cast<QWidget*>(watched), {},
                               hidePause());
        } else {
            // The request is still answered here, or it would go on to the parent and show the
            // parent's hint over this control.
            QToolTip::hideText();
        }
        event->accept();
        return true;
    }
};

}  // namespace

void setHint(QObject& control, const QString& text) {
    setValueOf(control, ControlValue::HintText, text);
    if (auto* widget = qobject_cast<QWidget*>(&control)) updateAccessibleTexts(*widget);
}

QString hint(const QObject& control) { return valueOf(control, ControlValue::HintText).toString(); }

void setShowHint(QObject& control, bool shown) { setValueOf(control, ControlValue::HintShown, shown); }

bool showsHint(const QObject& control) { return valueOf(control, ControlValue::HintShown).toBool(); }

void clearHint(QObject& control) { setShownHint(control, {}); }

void setShownHint(QObject& control, const QString& text) {
    setHint(control, text);
    setShowHint(control, !text.isEmpty());
}

void setHintHidePause(int milliseconds) { hidePause() = milliseconds; }

int hintHidePause() { return hidePause(); }

QString hintLines(const QString& text) {
    QString lines = text;
    // The pair is replaced first; otherwise each CR LF would turn into two line breaks.
    return lines.replace("\r\n", "\n").replace('\r', '\n');
}

QString hintDisplayText(const QString& text) {
    // Escaping comes before the break tags are put in, or the tags would show as text. The pre
    // style keeps runs of blanks and stops the tip from wrapping lines.
    return "<p style='white-space:pre'>" + hintLines(text).toHtmlEscaped().replace('\n', "<br/>") + "</p>";
}

void installHintDisplay() {
    // Freed with the application, so a later application gets a new one.
    static QPointer<HintDisplay> display;
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application nothing is installed, and a later call can still do it.
    if (display || !app) return;
    display = new HintDisplay(app);
    app->installEventFilter(display);
}

}  // namespace z2
