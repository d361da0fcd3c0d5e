#pragma once

#include "editors/page_frame.h"
#include "platform/component_registry.h"
#include "savegame/editing/editor_state.h"

#include <QObject>

namespace z2 {

// The Map menu's reveals for one kingdom, the whole map, all water or the
// whole puzzle, and the resources page's puzzle button. They change the map's
// visibility and the working obelisk visits; Save writes them.
class MapReveal : public QObject {
public:
    MapReveal(EditorState& state, ComponentRegistry& controls, PageFrame& frame);

    // The kingdoms' items of the Map menu, made when a save is read.
    void connectKingdomItems();

    // The kingdom is the item's Tag; what is revealed, its name's prefix.
    void MakeVisible(QObject* sender);
    // For the kingdom shown on the resources page, ViewPuzzle's Tag.
    void ViewPuzzleClick();

private:
    EditorState& state_;
    ComponentRegistry& controls_;
    PageFrame& frame_;
};

}  // namespace z2
