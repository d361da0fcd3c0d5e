#pragma once

#include <QWidget>

#include <limits>

class QLineEdit;
class QToolButton;

namespace z2 {

// A numeric edit with up and down buttons, for the counts and characteristics
// of the pages. Its rules:
// - value() is the number the text shows, or minValue() when the text is no
//   number (it may lie outside the limits while the user types);
// - setValue() shows the value clamped into minValue()..maxValue(); a failure
//   of the change handler it runs is raised to its caller;
// - when the editor loses the focus its text becomes the clamped value;
// - every change of the shown text emits changed(), also one the program makes;
// - changing the limits does not touch the value shown;
// - only digits can be typed or pasted: no sign.
class SpinEdit : public QWidget {
    Q_OBJECT

public:
    enum class Typing {
        Digits,          // digits and the editing keys
        DigitKeysOnly,   // digits; Backspace is ignored too (Delete still deletes)
        None,            // no typing: only the arrows change the value
    };

    explicit SpinEdit(QWidget* parent = nullptr);

    int value() const;
    void setValue(qint64 value);
    QString text() const;

    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    void setMinValue(int min) { min_ = min; }
    void setMaxValue(int max) { max_ = max; }

    // The step of the arrows.
    int increment() const { return increment_; }
    void setIncrement(int increment) { increment_ = increment; }

    // The most digits typing or pasting can give; 0 for no limit. Values set by
    // the program are shown whole.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int digits) { maxLength_ = digits; }

    Typing typing() const { return typing_; }
    void setTyping(Typing typing);

    // One press of the up (+1) or down (-1) arrow.
    void step(int direction);

    // Takes a text as if the user typed it over the shown text and then left
    // the editor: turned down, changing nothing, where typing could not give it.
    void enterTyped(const QString& text);

signals:
    void changed();

protected:
    // The spin edit holds the focus itself, so that the focus and a screen
    // reader following it meet one named control; it hands the keys, the
    // focus changes and the input method on to the editor inside.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the value clamped, for the user's steps and edits as for setValue().
    void showClamped(qint64 value);
    bool acceptsTyped(const QString& resultingText) const;
    void clampShownText();
    void passToEditor(QEvent* event) const;

    QString programText_;  // the text setValue() showed last
    QLineEdit* editor_;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = std::numeric_limits<int>::max();
    int increment_ = 1;
    int maxLength_ = 0;
    Typing typing_ = Typing::Digits;

    friend class SpinEditValidator;
};

}  // namespace z2
