#pragma once

#include "editors/page_frame.h"
#include "platform/component_registry.h"
#include "savegame/editing/control_values.h"
#include "savegame/editing/editor_state.h"

#include <QObject>

#include <cstddef>

class QAbstractButton;

namespace z2 {

// The resources page: one kingdom at a time, chosen with its colour button,
// with its seven resources to edit and, read-only, its income, towns, mines,
// lighthouses and obelisk visits. The resources go into the kingdom when the
// save is written; the page only shows them.
class ResourcesPage : public QObject {
public:
    ResourcesPage(EditorState& state, ComponentRegistry& controls, PageFrame& frame);

    // The colour button of a computer kingdom, made when a save is read.
    void connectKingdomButton(QAbstractButton& button);

    void ResColorButtonClick(QObject* sender);
    void FillKingdomResourcesPage(std::size_t k);
    void ResQtyChange();

    // The seven amounts as shown, by ResourceId.
    ResourceQuantities ControlValues() const;

    // The no-file state of the page.
    void Reset();

private:
    void designControls();
    // The kingdom button whose Tag is `tag`; nullptr for a tag of no kingdom.
    QAbstractButton* kingdomButton(int tag) const;

    template <class T>
    T& control(const char* name) const {
        return controls_.get<T>(QString::fromLatin1(name));
    }

    EditorState& state_;
    ComponentRegistry& controls_;
    PageFrame& frame_;
};

}  // namespace z2
