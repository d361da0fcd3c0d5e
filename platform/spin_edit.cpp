#include "platform/spin_edit.h"

#include "platform/error_guard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <optional>

namespace z2 {

// Judges what the user types or pastes. The line edit also asks it about the
// texts the program shows, and only turns an edit down when the text before it
// was accepted, so the program's own text always passes.
class SpinEditValidator : public QValidator {
public:
    explicit SpinEditValidator(SpinEdit& spin) : QValidator(&spin), spin_(spin) {}

    State validate(QString& input, int&) const override {
        return input == spin_.programText_ || spin_.acceptsTyped(input) ? Acceptable : Invalid;
    }

private:
    const SpinEdit& spin_;
};

namespace {

constexpr int kButtonWidth = 16;

bool allDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// The number the text spells, saturated at the largest int; none for an
// empty text or one that is not all digits.
std::optional<int> numberIn(const QString& text) {
    if (text.isEmpty() || !allDigits(text)) return std::nullopt;
    qint64 number = 0;
    for (QChar c : text) {
        number = number * 10 + (c.unicode() - '0');
        if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    }
    return static_cast<int>(number);
}

QToolButton* newArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent), editor_(new QLineEdit(this)), up_(newArrow(Qt::UpArrow, this)),
      down_(newArrow(Qt::DownArrow, this)) {
    editor_->setValidator(new SpinEditValidator(*this));
    editor_->setFocusProxy(this);
    setFocusPolicy(editor_->focusPolicy());
    setAttribute(Qt::WA_InputMethodEnabled);
    showClamped(min_);
    connect(editor_, &QLineEdit::textChanged, this, &SpinEdit::changed);
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

int SpinEdit::value() const { return numberIn(editor_->text()).value_or(min_); }

void SpinEdit::setValue(qint64 value) {
    runProgramChange([&] { showClamped(value); });
}

void SpinEdit::showClamped(qint64 value) {
    // The minimum is checked first: with crossed limits a value below the
    // minimum shows the minimum, any other value the maximum.
    const qint64 clamped = value < min_ ? min_ : (value > max_ ? max_ : value);
    programText_ = QString::number(clamped);
    editor_->setText(programText_);
}

QString SpinEdit::text() const { return editor_->text(); }

void SpinEdit::setTyping(Typing typing) {
    typing_ = typing;
    editor_->setReadOnly(typing == Typing::None);
}

void SpinEdit::step(int direction) { showClamped(qint64{value()} + qint64{direction} * increment_); }

void SpinEdit::enterTyped(const QString& text) {
    if (!acceptsTyped(text)) return;
    editor_->setText(text);
    clampShownText();
}

bool SpinEdit::acceptsTyped(const QString& resultingText) const {
    return typing_ != Typing::None && allDigits(resultingText) &&
           (maxLength_ == 0 || resultingText.size() <= maxLength_);
}

void SpinEdit::clampShownText() {
    // Also rewrites an empty or zero-padded text, so what is shown is what is read.
    showClamped(value());
}

void SpinEdit::passToEditor(QEvent* event) const { static_cast<QObject*>(editor_)->event(event); }

bool SpinEdit::event(QEvent* event) {
    // The editor claims the shortcuts it edits with (Ctrl+V, Home, ...).
    if (event->type() == QEvent::ShortcutOverride) {
        passToEditor(event);
        if (event->isAccepted()) return true;
    }
    return QWidget::event(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        step(event->key() == Qt::Key_Up ? +1 : -1);
        return;
    }
    if (event->key() == Qt::Key_Backspace && typing_ == Typing::DigitKeysOnly) return;
    // What the editor leaves (Enter, Escape, ...) goes on to the parents.
    passToEditor(event);
}

void SpinEdit::keyReleaseEvent(QKeyEvent* event) { passToEditor(event); }

void SpinEdit::focusInEvent(QFocusEvent* event) { passToEditor(event); }

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    passToEditor(event);
    // A popup menu or another application taking the focus is no leaving.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) clampShownText();
}

void SpinEdit::inputMethodEvent(QInputMethodEvent* event) { passToEditor(event); }

QVariant SpinEdit::inputMethodQuery(Qt::InputMethodQuery query) const { return editor_->inputMethodQuery(query); }

void SpinEdit::resizeEvent(QResizeEvent*) {
    const int buttonsLeft = std::max(0, width() - kButtonWidth);
    const int half = height() / 2;
    editor_->setGeometry(0, 0, buttonsLeft, height());
    up_->setGeometry(buttonsLeft, 0, width() - buttonsLeft, half);
    down_->setGeometry(buttonsLeft, half, width() - buttonsLeft, height() - half);
}

}  // namespace z2
