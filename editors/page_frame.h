#pragma once

class QMenu;

namespace z2 {

class Prompter;

// What a page asks of the main window it stands on.
class PageFrame {
public:
    virtual ~PageFrame() = default;

    // Saves every pending edit, as the Save button does; false when the file
    // could not be written (the failure is reported already).
    virtual bool saveChanges() = 0;
    // Enables or disables the Save button and menu item together.
    virtual void SetSaveButtonState(bool enabled) = 0;
    virtual Prompter& prompter() = 0;
    // The popup menu of the artifact slots that hold an artifact.
    virtual QMenu* ArtSlotPopup() const = 0;
};

}  // namespace z2
