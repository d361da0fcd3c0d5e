#pragma once

#include "editors/page_frame.h"
#include "platform/component_registry.h"
#include "savegame/editing/editor_state.h"

#include <QObject>

namespace z2 {

// Two small editors on the Info page: the personality of each computer
// kingdom, chosen from the popup menu of its colour picture and written into
// the save image at once, and the cheat-code box, which the save writes into
// every kingdom in play.
class PersonalityAndCheat : public QObject {
public:
    PersonalityAndCheat(EditorState& state, ComponentRegistry& controls, PageFrame& frame);

    void PersonalityPopupMenuPopup();
    void PersonalityMenuItemClick(QObject* sender);
    void CheaterBoxClick();

private:
    // The kingdom whose picture the personality menu was opened on.
    std::size_t menuKingdom() const;

    EditorState& state_;
    ComponentRegistry& controls_;
    PageFrame& frame_;
};

}  // namespace z2
