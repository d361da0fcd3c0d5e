#pragma once

class QLineEdit;

namespace z2 {

// Makes `edit` hold only the characters a hero or castle name may have, at
// most `maxLength`, however they come in: a typed character or a pasted one
// that a name may not hold is dropped, and of a text too long to fit the
// part that does not fit. The editing keys keep working.
void limitToNameCharacters(QLineEdit& edit, int maxLength);

}  // namespace z2
