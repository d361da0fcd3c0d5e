/*
 * Runs an in-place rename: a menu command shows an empty box with two buttons, and the text typed
 * there ends up in a working copy and in the selector's current item. Each way out goes through
 * RenameClickOnExit, which hides the three controls and gives the focus back to the selector. Only
 * commit stores anything, and it does so before closing. The target holds references, so the
 * writes land directly in the owner's buffer and flag, and the file itself is not touched here.
 */
#include "editors/rename_editor.h"

#include "editors/page_frame.h"
#include "platform/events.h"
#include "platform/name_edit.h"
#include "platform/text_1251.h"
#include "platform/utf8_text.h"
#include "savegame/editing/new_name.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace z2 {

namespace {
const QColor NameBoxColour{255, 255, 0};

// The two buttons beside the name box, shown while a name is typed.
const struct {
    // A pointer to member lets one table serve every editor: names_.*button.name gives the control
    // name that this instance was built with.
    const char* RenameControls::*name;
    QStyle::StandardPixmap picture;
    const char* accessibleName;
} EditButtons[] = {{&RenameControls::okButton, QStyle::SP_DialogApplyButton, "OK"},
                   {&RenameControls::cancelButton, QStyle::SP_DialogCancelButton, "Cancel"}};
}  // namespace

RenameEditor::RenameEditor(ComponentRegistry& controls, PageFrame& frame, RenameControls names, RenameTarget target)
    : controls_(controls), frame_(frame), names_(names), target_(target) {
    auto& box = control<QLineEdit>(names_.box);
    limitToNameCharacters(box, static_cast<int>(target_.maxLength));
    QPalette yellow = box.palette();
    yellow.setColor(QPalette::Base, NameBoxColour);
    box.setPalette(yellow);
    for (const auto& button : EditButtons) {
        auto& speedButton = control<QToolButton>(names_.*button.name);
        speedButton.setAccessibleName(QString::fromLatin1(button.accessibleName));
        speedButton.hide();
    }
    box.hide();

    connectGuarded(&control<QAction>(names_.command), &QAction::triggered, this, [this] { RenameClick(); });
    // The editor closes when the focus leaves it: the box, or the buttons
    // beside it, which Tab reaches too.
    for (const char* part : {names_.box, names_.okButton, names_.cancelButton})
        onFocusLost(control<QWidget>(part), [this] {
            // Moving between the box and its buttons also takes the focus from one of them, so the
            // editor closes only if none of the three holds it now.
            if (!holdsFocus()) RenameClickOnExit();
        });
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        onKeyPress(box, key, [this, key] { RenameKeyPress(key); });
    for (const char* button : {names_.okButton, names_.cancelButton}) {
        QObject* sender = &control<QObject>(button);
        onClick(control<QAbstractButton>(button), this, [this, sender] { OKCancelButtonClick(sender); });
    }
}

void RenameEditor::RenameClick() {
    auto& box = control<QLineEdit>(names_.box);
    box.clear();
    // Their pictures are drawn when they are first shown, not at start.
    for (const auto& button : EditButtons) {
        auto& speedButton = control<QToolButton>(names_.*button.name);
        if (speedButton.icon().isNull()) speedButton.setIcon(speedButton.style()->standardIcon(button.picture));
    }
    for (const char* part : {names_.box, names_.okButton, names_.cancelButton}) control<QWidget>(part).show();
    // The focus comes after show() because a hidden widget cannot take it.
    box.setFocus();
}

// The typed text stays in the hidden box; the next RenameClick clears it.
void RenameEditor::RenameClickOnExit() {
    for (const char* part : {names_.box, names_.okButton, names_.cancelButton}) control<QWidget>(part).hide();
    control<QWidget>(names_.selector).setFocus();
}

bool RenameEditor::holdsFocus() const {
    // This is null when no widget of the application has the focus, and the result is then false.
    const QWidget* focused = QApplication::focusWidget();
    for (const char* part : {names_.box, names_.okButton, names_.cancelButton})
        if (focused == &control<QWidget>(part)) return true;
    return false;
}

// Any sender but the Cancel button commits, which is why RenameKeyPress can pass the box itself
// for Enter.
void RenameEditor::OKCancelButtonClick(QObject* sender) {
    if (sender == &control<QObject>(names_.cancelButton))
        RenameClickOnExit();
    else
        commit();
}

void RenameEditor::RenameKeyPress(Qt::Key key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) OKCancelButtonClick(&control<QObject>(names_.box));
    if (key == Qt::Key_Escape) RenameClickOnExit();
}

// The commands are offered only while an item is shown; with none chosen the
// name has nowhere to go. Renaming does not wait for the page's edits to be enabled.
void RenameEditor::commit() {
    auto& selector = control<QComboBox>(names_.selector);
    const int item = selector.currentIndex();
    if (item < 0) {
        RenameClickOnExit();
        return;
    }
    // The text is encoded to Windows-1251 before it is cut, so maxLength counts single-byte
    // characters as the name field holds them, not UTF-8 bytes.
    const std::string name = KeepNameCharacters(Encode1251Text(control<QLineEdit>(names_.box).text()), target_.maxLength);
    target_.changed = true;
    StoreNewName(target_.copy, target_.field, name);
    // The item's text is decoded back from the stored name, so the selector shows what was kept
    // rather than what was typed.
    selector.setItemText(item, fromUtf8(Decode1251Text(name)));
    selector.setCurrentIndex(item);
    RenameClickOnExit();
    frame_.SetSaveButtonState(true);
}

}  // namespace z2
