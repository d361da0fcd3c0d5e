/*
 * Passes a save image and language to each hint builder with the Windows-1251 decoder, then
 * converts the UTF-8 result for Qt.
 */
#include "app/condition_texts.h"

#include "platform/text_1251.h"
#include "app/ui_text.h"
#include "savegame/info/condition_hints.h"

#include <QLocale>

namespace z2 {

QString victoryHintText(const SaveImage& image, int lang) {
    return fromUtf8(VictoryHint(image, lang, Decode1251Text, QLocale().groupSeparator().toStdString()));
}

QString lossHintText(const SaveImage& image, int lang) { return fromUtf8(LossHint(image, lang, Decode1251Text)); }

}  // namespace z2
