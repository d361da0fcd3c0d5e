// The Settings menu's file association: registering the program for the four
// save types in the user's own folders, removing it again, and reading it back at start.
#include "app/MainForm.h"

#include "app/frame_texts.h"
#include "platform/desktop_files.h"
#include "platform/file_association.h"

#include <QAction>
#include <QCoreApplication>

namespace z2 {

namespace {

FileAssociation ofThisProgram() {
    return FileAssociation(AssociationFolders::ofUser(), QCoreApplication::applicationFilePath());
}

// The message, then, after a blank line, what went wrong.
QString withReason(const LocalText& message, const EditorError& reason, int lang) {
    return QString::fromUtf8(message.in(lang)) + "\r\n\r\n" + QString::fromStdString(reason.text(lang));
}

}  // namespace

void TForm1::readFileAssociation() { control<QAction>("RegExt").setChecked(ofThisProgram().isRegistered()); }

// A failure keeps the tick as it was; what was written before it stays.
void TForm1::RegisterFileType() {
    auto& item = control<QAction>("RegExt");
    // The item ticks itself when clicked; the association decides.
    const bool registered = !item.isChecked();
    item.setChecked(registered);
    const FileAssociation association = ofThisProgram();
    try {
        if (registered)
            association.unregisterTypes();
        else
            association.registerTypes();
    } catch (const DesktopPathError& error) {
        prompter_.showError(withReason(MsgProgramPathUnusable, error, state_.LangIndex));
        return;
    } catch (const AssociationError& error) {
        prompter_.showError(withReason(MsgRegistryError, error, state_.LangIndex));
        return;
    }
    item.setChecked(!registered);
}

}  // namespace z2
