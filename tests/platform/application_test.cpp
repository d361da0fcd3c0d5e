/*
 * Checks three small platform services: the id chosen for a locale, the text of a system error
 * number and the program's version data. A locale override lasts as long as its object, so
 * overrides nest and unwind in reverse order. Error texts are compared with each other and not
 * with fixed words, which differ between systems.
 */
#include "platform/default_locale.h"
#include "platform/last_error.h"
#include "platform/version_block.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace z2 {
namespace {

TEST(DefaultLocale, OnlyRussianInRussiaIs1049) {
    struct Case {
        QLocale locale;
        int id;
    };
    // Language and country must both match: Russian with Ukraine or Belarus still gives
    // kOtherLocaleId.
    const Case cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), 1049},
        {QLocale(QLocale::Russian, QLocale::Ukraine), kOtherLocaleId},
        {QLocale(QLocale::Russian, QLocale::Belarus), kOtherLocaleId},
        {QLocale(QLocale::English, QLocale::UnitedStates), kOtherLocaleId},
        {QLocale(QLocale::Ukrainian, QLocale::Ukraine), kOtherLocaleId},
        {QLocale::c(), kOtherLocaleId},
    };
    for (const Case& c : cases) EXPECT_EQ(localeIdOf(c.locale), c.id) << c.locale.name().toStdString();
}

TEST(DefaultLocale, TestsCanStandInForTheSystemLocale) {
    const int system = defaultLocaleId();
    {
        ScopedDefaultLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
        EXPECT_EQ(defaultLocaleId(), kRussianLocaleId);
        {
            // The inner override hides the Russian one, which must return when this scope ends.
            ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
            EXPECT_EQ(defaultLocaleId(), kOtherLocaleId);
        }
        EXPECT_EQ(defaultLocaleId(), kRussianLocaleId);
    }
    EXPECT_EQ(defaultLocaleId(), system);
}

TEST(LastError, GivesTheSystemTextOfTheCurrentErrno) {
    // Set directly before the call, since other library calls may overwrite errno.
    errno = ENOENT;
    EXPECT_EQ(lastErrorText(), systemErrorText(ENOENT));
    EXPECT_FALSE(systemErrorText(ENOENT).isEmpty());
    EXPECT_NE(systemErrorText(ENOENT), systemErrorText(0));
}

TEST(VersionBlock, HoldsTheConfiguredValues) {
    const VersionBlock& block = versionBlock();
    EXPECT_EQ(block.fileVersion, "2.8.6.0");
    EXPECT_EQ(block.buildDate, "15.05.2025");
    EXPECT_EQ(block.productName, "Zorvak2 Save Editor");
    EXPECT_FALSE(block.companyName.isEmpty());
    EXPECT_TRUE(block.contactAddress.contains('@'));
}

}  // namespace
}  // namespace z2
