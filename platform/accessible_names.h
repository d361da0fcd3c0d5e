#pragma once

#include "platform/component_registry.h"

#include <vector>

class QLabel;
class QString;
class QWidget;

namespace z2 {

// The names and descriptions a screen reader reads for the controls of a
// window. Controls with a caption of their own are named by it. A field (edit,
// spin edit, combo box, memo) is named by the label or picture standing before
// it, else by the first line of its hint. A picture is named by the picture it
// shows where the program names that, else by the first line of its hint, else
// by the label on its row before it. A button without caption is named by the
// first line of its hint. The rest fall back on the caption of the group box
// or tab sheet they stand on, directly or in a scroll box, followed by their
// number among the controls there that name nothing else ("Skills 2"), so
// that they differ from each other and from the sheet's tab. The controls of
// a row of slots are named after their slot instead (nameAfter). Names follow
// the captions and hints they come from. The hint is the description.

// Names a control createControl has just placed and registered. What stands
// before it is the nearest control to its left on its row, or when that is no
// label (or picture, for a field), the nearest control above it; a label or
// picture names one control only, which becomes its buddy.
void nameNewControl(const ComponentRegistry& registry, QWidget& control, Kind kind);

// Names a copy of a control by the rule its source is named by; no label
// becomes the copy's buddy, so a copy named by a label falls back on its
// hint or on the caption of the sheet it stands on.
void nameCopiedControl(QWidget& copy, const QWidget& source);

// Derives the description, and the name of a control nameNewControl named,
// from its hint and captions as they are now, and the name of the control it
// names. setHint and setCaption call it.
void updateAccessibleTexts(QWidget& control);

// A picture is read by the name of what it shows, before its hint.
void setPictureName(QLabel& picture, const QString& name);

// Names `control` by the caption of `source` followed by `number` ("Garrison: 3"),
// or by the caption of `word` without its closing colon ("Skill 3: Level"),
// before any label or hint of its own: the controls of a row of slots read
// the slot they stand for, whatever order they were made in. `source` and
// `word` are labels, or the group box or tab sheet the control stands on; the
// name follows their captions.
void nameAfter(QWidget& control, QWidget& source, int number);
void nameAfter(QWidget& control, QWidget& source, QWidget& word);

// A control in one of many rows under a column heading, named as nameAfter
// names it by the heading's caption followed by what tells its row apart
// ("Riddle (64,13)"). It no longer takes its name from the label it was
// first named by, which may belong to another row.
void nameUnderHeading(QWidget& control, QLabel& heading, const QString& row);

// A picture that shows only a colour and stands for what its hint says: read
// as the colour's name, then the hint's first line ("Red Explorer"). An empty
// colour gives it back to the rule of pictures.
void setColourName(QLabel& picture, const QString& colour);

// A label that shows the value of what `labeller`, a label or picture before
// it, stands for: read as that name followed by the value it shows
// ("Sawmill 2"). Its value changes through showValue.
void nameValueLabel(QLabel& value, QLabel& labeller);
void showValue(QLabel& value, const QString& text);

// Keeps the fallback names under a group box or tab sheet current with its caption.
void updateNamesUnder(QWidget& container);

// Gives the fallback numbers of controls about to be freed back to their
// group box or tab sheet, so that the controls made for the next file are
// numbered as in a new window. The controls must still stand where they
// were named, and be the last numbered there.
void returnFallbackNumbers(const std::vector<QWidget*>& controls);

}  // namespace z2
