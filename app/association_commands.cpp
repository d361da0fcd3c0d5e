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
    } catch (const DesktopPathError&) {
        prompter_.showError(QString::fromUtf8(MsgProgramPathUnusable.in(state_.LangIndex)));
        return;
    } catch (const AssociationError& error) {
        prompter_.showError(QString::fromUtf8(MsgRegistryError.in(state_.LangIndex)) + "\r\n\r\n" +
                            QString::fromStdString(error.what()));
        return;
    }
    item.setChecked(!registered);
}

}  // namespace z2
