/*
 * Checks the conversion from experience to hero level, and from level to the experience at which
 * the next one is due. The first result feeds the second, so each case tests the pair as callers
 * would chain them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "savegame/errors.h"
#include "savegame/hero/levels.h"

namespace z2 {
namespace {

TEST(HeroLevels, LevelAndNextLevelFollowTheTableAndTheGrowingSteps) {
    struct Case {
        std::int32_t experience;
        int level;
        std::int64_t next;
    };
    // From 18500 on, each step is 1.2 times the one before: 3600, then 4320, then 5184. Fractions
    // are kept while adding but cut from the result, so the next-level value can be equal to or
    // below the experience, as with 54247 and 54244. Negative experience gives level 0.
    const Case cases[] = {
        {std::numeric_limits<std::int32_t>::min(), 0, 0},
        {-1, 0, 0},
        {0, 1, 1000},
        {999, 1, 1000},
        {1000, 2, 2000},
        {18499, 11, 18500},
        {18500, 12, 22100},
        {22100, 13, 26420},
        {26420, 14, 31604},
        {37824, 15, 37824},  // below the unrounded 37824.8, at the whole next-level value
        {37825, 16, 45288},
        {54247, 17, 54244},
        {54248, 18, 64991},
        {2103160203, 75, 2102396473},
        {2103160204, 76, 2522875647},  // the last level 32 bits reach; the next one lies beyond them
        {std::numeric_limits<std::int32_t>::max(), 76, 2522875647},
    };
    for (const auto& c : cases) {
        const int level = FindLevel(c.experience);
        EXPECT_EQ(level, c.level) << c.experience;
        EXPECT_EQ(FindNextLevel(level), c.next) << c.experience;
    }
}

TEST(HeroLevels, TheNextLevelOverflowsOutsideItsLevelsOrBeyond64Bits) {
    // Level 196 is the last whose result fits in 64 bits; further levels must throw instead of
    // wrapping.
    EXPECT_EQ(FindNextLevel(196), 8010235121323328406);
    for (int level : {-1, 197, 254, 255}) EXPECT_THROW(FindNextLevel(level), OverflowError) << level;
}

}  // namespace
}  // namespace z2
