#pragma once

#include "platform/component_registry.h"
#include "savegame/bytes.h"

#include <QObject>

namespace z2 {

class PageFrame;

// The controls of one renaming editor, by name: the menu command that opens
// it, the yellow name box with its OK and Cancel buttons, and the selector
// whose chosen item is renamed.
struct RenameControls {
    const char* command;
    const char* box;
    const char* okButton;
    const char* cancelButton;
    const char* selector;
};

// Where a new name goes: the name field of a working copy, at most
// `maxLength` characters, and the flag that marks the copy changed.
struct RenameTarget {
    ByteBuffer& copy;
    TextField field;
    std::size_t maxLength;
    bool& changed;
};

// Renames the hero or castle shown. The command opens an empty name box over
// the selector; Enter or OK stores the new name (Windows-1251, name
// characters only) into the working copy and gives the selector's item that
// name. Esc, Cancel or leaving the box closes it and stores nothing.
class RenameEditor : public QObject {
public:
    RenameEditor(ComponentRegistry& controls, PageFrame& frame, RenameControls names, RenameTarget target);

    // RenameHeroClick, RenameCastleClick: opens the editor.
    void RenameClick();
    // RenameHeroClickOnExit, RenameCastleClickOnExit: closes it.
    void RenameClickOnExit();
    // NewHeroNameOKCancelButtonClick, NewCastleNameOKCancelButtonClick; Enter
    // in the box comes here with the box as sender.
    void OKCancelButtonClick(QObject* sender);
    // The name box's keys: Enter commits, Esc closes the editor. The box
    // itself takes only name characters, however they come in.
    void RenameKeyPress(Qt::Key key);

private:
    // CommitNewHeroName, CommitNewCastleName.
    void commit();
    // Whether the focus is on the box or one of its buttons.
    bool holdsFocus() const;

    template <class T>
    T& control(const char* name) const {
        return controls_.get<T>(QString::fromLatin1(name));
    }

    ComponentRegistry& controls_;
    PageFrame& frame_;
    RenameControls names_;
    RenameTarget target_;
};

}  // namespace z2
