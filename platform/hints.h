#pragma once

#include <QString>

class QObject;

namespace z2 {

// Hints (tool tips) of controls. The text and the flag that shows it are kept
// apart: a control may carry a hint it does not show. The text is kept exactly
// as given, CR LF included, and shown as plain text. Setting it also updates
// what a screen reader reads of the control (platform/accessible_names.h).
void setHint(QObject& control, const QString& text);
QString hint(const QObject& control);
void setShowHint(QObject& control, bool shown);
bool showsHint(const QObject& control);
// Empties the hint and stops showing it, for a control that no longer shows
// data: a screen reader then reads none of the data it showed before.
void clearHint(QObject& control);
// Shows `text` as the hint; an empty text clears the hint.
void setShownHint(QObject& control, const QString& text);

// How long a shown hint stays up, in milliseconds; negative leaves it to Qt.
void setHintHidePause(int milliseconds);
int hintHidePause();

// The hint's text with every line break as one '\n'.
QString hintLines(const QString& text);

// The hint as the tip window shows it: plain text (no markup interpreted),
// line breaks and runs of blanks kept.
QString hintDisplayText(const QString& text);

// Shows the hints of controls under the mouse. Installed once on the
// application; calling it again does nothing.
void installHintDisplay();

}  // namespace z2
