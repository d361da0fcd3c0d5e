#include "platform/default_locale.h"

namespace z2 {

namespace {

std::optional<QLocale>& standInLocale() {
    static std::optional<QLocale> standIn;
    return standIn;
}

}  // namespace

int localeIdOf(const QLocale& locale) {
    const bool russian = locale.language() == QLocale::Russian && locale.territory() == QLocale::Russia;
    return russian ? kRussianLocaleId : kOtherLocaleId;
}

int defaultLocaleId() {
    const std::optional<QLocale>& standIn = standInLocale();
    return localeIdOf(standIn ? *standIn : QLocale::system());
}

ScopedDefaultLocale::ScopedDefaultLocale(const QLocale& standIn) : previous_(standInLocale()) {
    standInLocale() = standIn;
}

ScopedDefaultLocale::~ScopedDefaultLocale() { standInLocale() = previous_; }

}  // namespace z2
