#pragma once

#include "savegame/images.h"

#include <QString>

namespace z2 {

// The condition hints of a save as the Info page shows them: names decoded
// from Windows-1251, gold grouped with the system's thousands separator. The
// reader and the language switch build them alike. A range error of the
// save's rules passes through.
QString victoryHintText(const SaveImage& image, int lang);
QString lossHintText(const SaveImage& image, int lang);

}  // namespace z2
