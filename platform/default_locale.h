#pragma once

#include <QLocale>

#include <optional>

namespace z2 {

// The locale identifier of Russian (language Russian, territory Russia).
constexpr int kRussianLocaleId = 1049;
// What defaultLocaleId() gives for every other locale: not an identifier of ours.
constexpr int kOtherLocaleId = 0;

// kRussianLocaleId for Russian in Russia, kOtherLocaleId for anything else,
// Russian spoken elsewhere included.
int localeIdOf(const QLocale& locale);

// The identifier of the system's default locale, or of the stand-in a test set.
int defaultLocaleId();

// Makes defaultLocaleId() read the given locale instead of the system's while
// it lives. For tests.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const QLocale& standIn);
    ~ScopedDefaultLocale();
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    std::optional<QLocale> previous_;
};

}  // namespace z2
