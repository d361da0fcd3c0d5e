/*
 * Checks the values shown on the hero page that have to be derived: experience and next level as
 * grouped text, and the days the hero's kingdom has been without a castle. Experience is stored
 * unsigned but shown signed. The day count needs both the hero's owner and the kingdom record in
 * the image.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "savegame/errors.h"
#include "savegame/hero/hero_values.h"
#include "savegame/hero/levels.h"

namespace z2 {
namespace {

TEST(HeroValues, ExperienceIsShownSignedWithItsNextLevel) {
    struct Case {
        std::uint32_t stored;
        const char* separator;
        const char* experience;
        const char* nextLevel;
    };
    // 0xFFFFFC18 reads as -1000 when taken as signed, and negative experience leads to a next
    // level of 0. The separator is a string, so one of several bytes, such as the no-break space,
    // must work too.
    const Case cases[] = {
        {150000, ",", "150,000", "160,956"},
        {150000, "\u00A0", "150\u00A0000", "160\u00A0956"},
        {999, ",", "999", "1,000"},
        {0xFFFFFC18, ",", "-1,000", "0"},
        {0x80000000, ",", "-2,147,483,648", "0"},
        {0x7FFFFFFF, " ", "2 147 483 647", "2 522 875 647"},
    };
    for (const auto& c : cases) {
        HeroCopy hero;
        hero.set(hero::HeroExperience, c.stored);
        EXPECT_EQ(ExperienceText(hero, c.separator), c.experience);
        EXPECT_EQ(NextLevelText(FindLevel(Experience(hero)), c.separator), c.nextLevel) << c.experience;
    }
    EXPECT_THROW(NextLevelText(255, ","), OverflowError);
}

TEST(HeroValues, DaysWithoutCastleComeFromTheHerosKingdom) {
    SaveImage image;
    image.set(Kingdoms.at(2) + kingdom::DaysWithoutCastle, std::uint8_t{5});
    image.set(Kingdoms.at(3) + kingdom::DaysWithoutCastle, std::uint8_t{0xFF});
    image.set(Kingdoms.at(5) + kingdom::DaysWithoutCastle, std::uint8_t{7});

    struct Case {
        std::uint8_t owner;
        std::optional<int> days;
    };
    // No value is returned in two different cases: the hero has no owner (0xFF), or kingdom 3
    // itself stores 0xFF. Kingdom 0 was never set and reads 0, which counts as a real number of
    // days.
    const Case cases[] = {{0xFF, std::nullopt}, {3, std::nullopt}, {2, 5}, {5, 7}, {0, 0}};
    for (const auto& c : cases) {
        HeroCopy hero;
        hero.set(hero::OwnerKingdom, c.owner);
        EXPECT_EQ(DaysWithoutCastle(image, hero), c.days) << int{c.owner};
    }
    // Kingdoms end at 5, and of the larger numbers only 0xFF has a meaning, so 6 and 254 throw.
    for (std::uint8_t owner : {6, 254}) {
        HeroCopy hero;
        hero.set(hero::OwnerKingdom, owner);
        EXPECT_THROW(DaysWithoutCastle(image, hero), RangeError) << int{owner};
    }
}

}  // namespace
}  // namespace z2
