/*
 * Checks how a spin edit turns typing, pasting, program calls and screen-reader requests into a
 * value, a shown text and change signals. A table of cases runs through one parameterized test,
 * which performs the action, reads value and signals at once, then sends a focus loss and reads
 * text and signals again. The two stages matter because typed or pasted text may stay outside the
 * limits until the focus leaves, while program and reader values are brought within them at once.
 * Separate tests cover the accessible role, focus, changed limits and stepping.
 */
#include "platform/spin_edit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <variant>

namespace z2 {
namespace {

using Typing = SpinEdit::Typing;
using Arrows = QAccessibleActionInterface;

// Typing drops an unwanted character and goes on, so "-+a5" leaves 5; a paste is taken or refused
// whole, so "4a2" leaves the old 7.
struct Typed { QString keys; };     // '\b' is Backspace, '\x7f' Delete
struct Pasted { QString text; };
// Wider than int so that 4294967295 arrives as a large number and is capped at 255. Narrowed to 32
// signed bits it would be -1 and end at the minimum, 1.
struct ProgramSet { qint64 value; };
struct ReaderSet { QVariant value; };   // by a screen reader
struct ReaderAction { QString name; };

// One action and its expected result in two stages. For "300" typed over 7, the value reads 300
// and a change is signalled; the focus loss then shows "255" and signals again.
struct Case {
    const char* what;
    Typing typing;
    int start;                                   // set by the program first
    std::variant<Typed, Pasted, ProgramSet, ReaderSet, ReaderAction> action;
    // May lie outside 1..255 after typing or pasting; an emptied text reads as the minimum, 1.
    int valueRead;                               // right after the action
    // Tells whether a change was signalled, not how often: typing "12" may signal once per key.
    bool changeRan;                              // by the action
    QString shownAfterFocusLoss;
    bool changeRanOnFocusLoss;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's description in failure
// messages.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// Every case runs on a spin edit of 1..255 taking at most 3 digits.
const Case kCases[] = {
    {"typed digits", Typing::Digits, 7, Typed{"12"}, 12, true, "12", false},
    {"typed above the maximum", Typing::Digits, 7, Typed{"300"}, 300, true, "255", true},
    {"typed below the minimum", Typing::Digits, 7, Typed{"0"}, 0, true, "1", true},
    {"typed signs and letters", Typing::Digits, 7, Typed{"-+a5"}, 5, true, "5", false},
    {"typed past the length", Typing::Digits, 7, Typed{"1234"}, 123, true, "123", false},
    {"typed leading zeros", Typing::Digits, 7, Typed{"009"}, 9, true, "9", true},
    {"deleted to empty", Typing::Digits, 57, Typed{"\x7f"}, 1, true, "1", true},
    {"backspace edits", Typing::Digits, 7, Typed{"12\b"}, 1, true, "1", false},
    {"backspace ignored", Typing::DigitKeysOnly, 7, Typed{"12\b"}, 12, true, "12", false},
    {"no typing", Typing::None, 7, Typed{"12\x7f\b"}, 7, false, "7", false},
    {"pasted digits", Typing::Digits, 7, Pasted{"42"}, 42, true, "42", false},
    {"pasted above the maximum", Typing::Digits, 7, Pasted{"999"}, 999, true, "255", true},
    {"pasted with a letter", Typing::Digits, 7, Pasted{"4a2"}, 7, false, "7", false},
    {"pasted with a sign", Typing::Digits, 7, Pasted{"-3"}, 7, false, "7", false},
    {"pasted past the length", Typing::Digits, 7, Pasted{"1000"}, 7, false, "7", false},
    {"pasted into no typing", Typing::None, 7, Pasted{"42"}, 7, false, "7", false},
    {"set in range", Typing::Digits, 7, ProgramSet{200}, 200, true, "200", false},
    {"set above the maximum", Typing::Digits, 7, ProgramSet{300}, 255, true, "255", false},
    {"set below the minimum", Typing::Digits, 7, ProgramSet{-7}, 1, true, "1", false},
    {"set a 32-bit value", Typing::Digits, 7, ProgramSet{4294967295LL}, 255, true, "255", false},
    {"set the value shown", Typing::Digits, 7, ProgramSet{7}, 7, false, "7", false},
    {"set into no typing", Typing::None, 7, ProgramSet{3}, 3, true, "3", false},
    // A screen reader's value is typed, and the editor left at once.
    {"reader sets digits", Typing::Digits, 7, ReaderSet{42}, 42, true, "42", false},
    {"reader sets above the maximum", Typing::Digits, 7, ReaderSet{300}, 255, true, "255", false},
    {"reader sets below the minimum", Typing::Digits, 7, ReaderSet{0}, 1, true, "1", false},
    {"reader sets leading zeros", Typing::Digits, 7, ReaderSet{"009"}, 9, true, "9", false},
    {"reader sets a whole double", Typing::Digits, 7, ReaderSet{12.0}, 12, true, "12", false},
    {"reader sets with backspace ignored", Typing::DigitKeysOnly, 7, ReaderSet{42}, 42, true, "42", false},
    {"reader sets the value shown", Typing::Digits, 7, ReaderSet{7}, 7, false, "7", false},
    {"reader sets a sign", Typing::Digits, 7, ReaderSet{-5}, 7, false, "7", false},
    {"reader sets a fraction", Typing::Digits, 7, ReaderSet{12.5}, 7, false, "7", false},
    {"reader sets letters", Typing::Digits, 7, ReaderSet{"4a"}, 7, false, "7", false},
    {"reader sets past the length", Typing::Digits, 7, ReaderSet{1000}, 7, false, "7", false},
    {"reader sets no value", Typing::Digits, 7, ReaderSet{QVariant()}, 7, false, "7", false},
    {"reader sets into no typing", Typing::None, 7, ReaderSet{42}, 7, false, "7", false},
    {"reader increases", Typing::None, 7, ReaderAction{Arrows::increaseAction()}, 8, true, "8", false},
    {"reader decreases", Typing::None, 7, ReaderAction{Arrows::decreaseAction()}, 6, true, "6", false},
};

// Counts the change signals of a spin edit.
struct ChangeCount {
    // The connection holds this object's address, so the counter must stay in place while the spin
    // edit can still signal. Changes made before it is constructed are not counted.
    explicit ChangeCount(SpinEdit& spin) { QObject::connect(&spin, &SpinEdit::changed, [this] { ++count; }); }
    int count = 0;
};

// Gives access to the inner line edit for selecting text or focusing it; the keys themselves are
// sent to the spin edit.
QLineEdit& editorOf(SpinEdit& spin) { return *spin.findChild<QLineEdit*>(); }

// Qt keeps ownership of the interface, so callers must not delete it.
QAccessibleInterface& accessibleOf(SpinEdit& spin) { return *QAccessible::queryAccessibleInterface(&spin); }

// The event is handled before sendEvent returns, so the caller can check the result straight away
// without an event loop.
void press(QWidget& target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &event);
}

// Keys go to the spin edit, which holds the focus, as the keyboard sends them.
void type(SpinEdit& spin, const QString& keys) {
    // Selecting everything makes the first key replace the starting value: "12" over 7 gives 12,
    // not 712. It also lets a single Delete empty the box.
    editorOf(spin).selectAll();
    // Qt's codes for Latin letter keys are those of the capitals, hence the upper-case key code
    // beside the unchanged character as text. Backspace and Delete are sent without text, as
    // editing keys.
    for (QChar c : keys) {
        if (c == '\b')
            press(spin, Qt::Key_Backspace);
        else if (c == '\x7f')
            press(spin, Qt::Key_Delete);
        else
            press(spin, c.toUpper().unicode(), QString(c));
    }
}

// Goes through the real clipboard and Ctrl+V, so the spin edit's own key handling is part of what
// is checked. The text replaces the whole selection.
void paste(SpinEdit& spin, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    editorOf(spin).selectAll();
    press(spin, Qt::Key_V, {}, Qt::ControlModifier);
}

// Delivers the event directly, so the rules for leaving the box can be tested without a shown or
// active window.
void loseFocus(SpinEdit& spin) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&spin, &event);
}

class SpinEditRules : public ::testing::TestWithParam<Case> {};

TEST_P(SpinEditRules, ValueTextAndChangeHandler) {
    const Case& c = GetParam();
    SpinEdit spin;
    spin.setMinValue(1);
    spin.setMaxValue(255);
    spin.setMaxLength(3);
    spin.setTyping(c.typing);
    spin.setValue(c.start);
    // Created after the limits and the starting value are set, so that only the action and the
    // focus loss are counted.
    ChangeCount changes(spin);

    // The variant holds one alternative, so just one of these five branches runs.
    if (const auto* typed = std::get_if<Typed>(&c.action)) type(spin, typed->keys);
    if (const auto* pasted = std::get_if<Pasted>(&c.action)) paste(spin, pasted->text);
    if (const auto* set = std::get_if<ProgramSet>(&c.action)) spin.setValue(set->value);
    QAccessibleInterface& reader = accessibleOf(spin);
    if (const auto* set = std::get_if<ReaderSet>(&c.action)) reader.valueInterface()->setCurrentValue(set->value);
    if (const auto* act = std::get_if<ReaderAction>(&c.action)) reader.actionInterface()->doAction(act->name);

    EXPECT_EQ(spin.value(), c.valueRead);
    EXPECT_EQ(changes.count > 0, c.changeRan);
    // Starts the second stage from zero. "009" needs this: it reads as 9 at once, and rewriting
    // the text to "9" on focus loss is a change of its own.
    changes.count = 0;
    loseFocus(spin);
    EXPECT_EQ(spin.text(), c.shownAfterFocusLoss);
    EXPECT_EQ(changes.count > 0, c.changeRanOnFocusLoss);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinEditRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "typed digits" becomes "typed_digits". Descriptions must stay
                             // distinct after this replacement, because test names must be unique.
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(SpinEdit, IsOneSpinBoxToAScreenReader) {
    SpinEdit spin;
    spin.setMinValue(1);
    spin.setMaxValue(255);
    spin.setIncrement(5);
    spin.setValue(7);
    QAccessibleInterface& accessible = accessibleOf(spin);
    EXPECT_EQ(accessible.role(), QAccessible::SpinBox);
    // The line edit and arrow buttons are hidden from the reader, which meets one control with a
    // value, limits and a step.
    EXPECT_EQ(accessible.childCount(), 0);
    EXPECT_EQ(accessible.text(QAccessible::Value), "7");
    const QAccessibleValueInterface* value = accessible.valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue(), 7);
    EXPECT_EQ(value->minimumValue(), 1);
    EXPECT_EQ(value->maximumValue(), 255);
    EXPECT_EQ(value->minimumStepSize(), 5);
}

TEST(SpinEdit, HoldsTheFocusItselfAlsoWhenItsEditorIsClicked) {
    QWidget window;
    SpinEdit spin(&window);
    window.show();
    editorOf(spin).setFocus(Qt::MouseFocusReason);
    // focusWidget tells which child has the focus within its window, even if that window is not
    // active.
    EXPECT_EQ(window.focusWidget(), &spin) << "a screen reader following the focus meets the spin box";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.focusWidget())->role(), QAccessible::SpinBox);
}

TEST(SpinEdit, ADisabledOneTakesNothingFromAScreenReader) {
    SpinEdit spin;
    spin.setValue(7);
    spin.setEnabled(false);
    // Both routes are tried, setting a value and running an action; either one getting through
    // would change the 7.
    accessibleOf(spin).valueInterface()->setCurrentValue(42);
    accessibleOf(spin).actionInterface()->doAction(Arrows::increaseAction());
    EXPECT_EQ(spin.text(), "7");
}

TEST(SpinEdit, ChangingTheLimitsLeavesTheShownValueUntilTheFocusLeaves) {
    SpinEdit spin;
    spin.setMinValue(1);
    spin.setMaxValue(255);
    spin.setValue(200);
    ChangeCount changes(spin);

    // The new maximum is below the shown 200, yet neither text nor value moves and nothing is
    // signalled. The focus loss then brings it to 35 with exactly one signal.
    spin.setMaxValue(35);
    EXPECT_EQ(spin.text(), "200");
    EXPECT_EQ(spin.value(), 200);
    EXPECT_TRUE(changes.count == 0);

    loseFocus(spin);
    EXPECT_EQ(spin.text(), "35");
    EXPECT_EQ(changes.count, 1);
}

TEST(SpinEdit, ArrowsStepByTheIncrementWithinTheLimits) {
    SpinEdit spin;
    spin.setMinValue(0);
    spin.setMaxValue(65535);
    spin.setIncrement(100);
    spin.setTyping(Typing::None);
    spin.setValue(65500);

    press(spin, Qt::Key_Down);
    EXPECT_EQ(spin.value(), 65400);
    // From 65400 the first press gives 65500. The second would give 65600 and stops at the
    // maximum, 65535.
    press(spin, Qt::Key_Up);
    press(spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 65535);

    const auto buttons = spin.findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // Finds the down button by its arrow, not by child order; one click takes 65535 to 65435.
    for (QToolButton* button : buttons)
        if (button->arrowType() == Qt::DownArrow) button->click();
    EXPECT_EQ(spin.value(), 65435);
}

TEST(SpinEdit, AnEmptyTextStepsFromTheMinimum) {
    SpinEdit spin;
    spin.setMinValue(9);
    spin.setMaxValue(26);
    spin.setValue(20);
    // Empties the box without leaving it, so the step starts from the minimum: 9 + 1 = 10, not 20
    // + 1.
    type(spin, "\x7f");
    spin.step(+1);
    EXPECT_EQ(spin.text(), "10");
}

}  // namespace
}  // namespace z2
