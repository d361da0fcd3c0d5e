#pragma once

#include <QObject>
#include <QVariant>

namespace z2 {

// What the program keeps on a control besides Qt's own state. Kept beside the
// control, not as dynamic properties: Qt looks a property up by name through
// every property of the control's classes first, and these are read for each
// control whenever a table row is copied, named or painted.
enum class ControlValue {
    Tag,
    HelpContext,
    HintText,
    HintShown,
    AutoSize,
    PictureActions,
    PopupMenu,
    PopupComponent,
    NamedBy,  // how a screen reader's name for the control is found
    Labeller,  // the label or picture that names the control; it is the labeller's buddy
    // On a control that names itself after its group box or sheet: its number
    // among those that do, from 1. On the group box or sheet: how many do.
    FallbackNumber,
    FallbackCount,
    ShownName,  // on a picture: the name of the picture it shows
    NameParts,  // on a control named after captions: what it is named after
    PictureOnShow,  // on a picture not shown yet: what draws its picture once it is
};

// An invalid QVariant when the control holds no such value.
QVariant valueOf(const QObject& control, ControlValue key);
// An invalid value removes it. The values go with the control.
void setValueOf(QObject& control, ControlValue key, const QVariant& value);

}  // namespace z2
