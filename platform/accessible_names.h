#pragma once

#include "platform/component_registry.h"

class QWidget;

namespace z2 {

// The names and descriptions a screen reader reads for the controls of a
// window. Controls with a caption of their own are named by it. A field (edit,
// spin edit, combo box, memo) is named by the label standing before it, a
// picture or a button without caption by the first line of its hint; each
// falls back on the other, then on the caption of the group box or tab sheet
// it stands on, directly or in a scroll box. The hint is the description.

// Names a control createControl has just placed and registered. The label
// standing before it is the nearest control to its left on its row, or when
// there is none, the nearest control above it, if that is a label; the label
// becomes its buddy, so the name follows the label's caption.
void nameNewControl(const ComponentRegistry& registry, QWidget& control, Kind kind);

// Names a copy of a control by the rule its source is named by; no label
// becomes the copy's buddy, so a copy named by a label falls back on its
// hint or on the caption of the sheet it stands on.
void nameCopiedControl(QWidget& copy, const QWidget& source);

// Derives the description, and the name of a control nameNewControl named,
// from its hint and captions as they are now. setHint and setCaption call it.
void updateAccessibleTexts(QWidget& control);

}  // namespace z2
