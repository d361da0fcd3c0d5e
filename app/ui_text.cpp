/*
 * Builds a translated menu caption; the path /a/b.sav adds " [b.sav]", an empty path adds nothing.
 */
#include "app/ui_text.h"

#include "savegame/tables/messages.h"

#include <QFileInfo>

namespace z2 {

QString closeMenuCaption(std::uint8_t lang, const QString& loadedFile) {
    QString caption = fromUtf8(text(TxtClose, lang));
    if (!loadedFile.isEmpty()) caption += " [" + QFileInfo(loadedFile).fileName() + "]";
    return caption;
}

}  // namespace z2
