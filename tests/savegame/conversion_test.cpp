/*
 * Checks the conversion between the base save layout and the larger expansion layout that the
 * editor works on. Fields are compared at their offsets in both layouts, and images filled with
 * constant bytes show which bytes are copied, cleared or left alone. Going to the expansion layout
 * clears what the base lacks; going back leaves the base bytes without a counterpart as they were,
 * so the caller must pass in the original header. The game type gets tests of its own because only
 * its low byte is converted.
 */
#include "savegame/conversion.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>

#include "savegame/layout.h"
#include "savegame/records.h"

namespace z2 {
namespace {

template <typename Image>
void fillRandom(Image& image, unsigned seed) {
    // A fixed seed makes failures repeatable, and varied bytes reveal a field copied from the
    // wrong offset, which a constant fill would hide.
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < image.size(); ++i) image.put(i, static_cast<std::uint8_t>(random()));
}

// Every header field and record array, at its offset in both layouts.
TEST(Conversion, EveryHeaderFieldLandsAtItsExpansionOffset) {
    struct Case {
        const char* name;
        std::size_t image;
        std::size_t base;
        std::size_t width;
    };
    // Base offsets are literals so that the layout constants are checked against independent
    // numbers. The last hero starts at 0x79C + 53 * 236 = 0x3878, and one more record of 236 bytes
    // ends at 0x3964, where HeroTavernState begins.
    const Case cases[] = {
        {"MapDifficulty", MapDifficulty.offset, 0x0C, 1},
        {"MapWidth", MapWidth.offset, 0x0E, 1},
        {"MapHeight", MapHeight.offset, 0x0F, 1},
        {"MapPlayerCount", MapPlayerCount.offset, 0x22, 1},
        {"WinCondition", WinCondition.offset, 0x25, 1},
        {"WinAlsoNormal", WinAlsoNormal.offset, 0x27, 1},
        {"WinConditionParam", WinConditionParam.offset, 0x28, 2},
        {"LossCondition", LossCondition.offset, 0x2A, 1},
        {"LossConditionParam", LossConditionParam.offset, 0x2B, 2},
        {"WinConditionY", WinConditionY.offset, 0x34, 1},
        {"LossConditionY", LossConditionY.offset, 0x36, 1},
        {"MapTitle", MapTitle.offset, 0x42, MapTitle.length},
        {"MapDescriptionText", MapDescriptionText.offset, 0x7E, MapDescriptionText.length},
        {"IncomeHandicap", IncomeHandicap[0].offset, 0x1B2, 6},
        {"PlayerIsComputer", PlayerIsComputer[0].offset, 0x1BE, 6},
        {"GameDifficulty", GameDifficulty.offset, 0x1C4, 1},
        {"PlayerNames", PlayerNames[0].offset, 0x1F4, 6 * 21},
        {"GameType low byte", GameType.offset, 0x296, 1},
        {"PlayerCount", PlayerCount.offset, 0x2AC, 1},
        {"TavernReleaseFlags", TavernReleaseFlags[0].offset, 0x2AF, 6},
        {"DateDay", DateDay.offset, 0x2BB, 2},
        {"DateWeek", DateWeek.offset, 0x2BD, 2},
        {"DateMonth", DateMonth.offset, 0x2BF, 2},
        {"Kingdoms", Kingdoms.offset, 0x2C1, Kingdoms.size()},
        {"ObeliskCount", ObeliskCount.offset, 0x79B, 1},
        {"first hero", Heroes.at(0), 0x79C, BaseHeroRecordSize},
        {"last hero", Heroes.at(53), 0x79C + 53 * 236, BaseHeroRecordSize},
        {"HeroTavernState", HeroTavernState.offset, 0x3964, 54},
        {"Castles", Castles.offset, 0x399A, Castles.size()},
        {"CaptureObjects", CaptureObjects.offset, 0x560C, CaptureObjects.size()},
        {"ObeliskVisitBits", ObeliskVisitBits[0].offset, 0x5C8D, 48},
        {"UltimateArtifactPosX", UltimateArtifactPosX.offset, 0x5CBD, 1},
        {"UltimateArtifactPosY", UltimateArtifactPosY.offset, 0x5CBE, 1},
        {"UltimateArtifactId", UltimateArtifactId.offset, 0x5CBF, 1},
        {"MapBlock1Count", MapBlock1Count.offset, 0x5E05, 4},
    };
    SaveImageBase base;
    fillRandom(base, 1);
    SaveImage image;
    ConvertToGameEx(base, image);
    for (const Case& c : cases) {
        // Compares byte by byte, so a width mistake is reported with the field name and the first
        // wrong byte.
        for (std::size_t i = 0; i < c.width; ++i) ASSERT_EQ(image.at(c.image + i), base.at(c.base + i)) << c.name << " byte " << i;
    }
}

// Bytes of the expansion layout that the base layout lacks.
bool uncoveredInImage(std::size_t i) {
    // Four separate gaps of 4, 4, 1 and 21 bytes.
    if (i < 4 || (i >= 0x29B && i <= 0x29E) || i == 0x5D83 || (i >= 0x5DD6 && i <= 0x5DEA)) return true;
    // Hero records are longer in the expansion layout: the tail of each one, from byte 236 on, has
    // no source in a base save.
    return i >= Heroes.offset && i < Heroes.offset + Heroes.size() && (i - Heroes.offset) % HeroRecordSize >= BaseHeroRecordSize;
}

TEST(Conversion, BytesTheBaseLayoutLacksReadZeroAfterAnExpansionImage) {
    SaveImage image;
    // Three distinct values tell the outcomes apart: 0x77 was converted, 0 was cleared, and 0xEE
    // would be left over from the earlier image.
    image.fill(0xEE);  // what an expansion save left behind
    SaveImageBase base;
    base.fill(0x77);
    ConvertToGameEx(base, image);
    std::size_t converted = 0;
    for (std::size_t i = 0; i < image.size(); ++i) {
        if (uncoveredInImage(i)) {
            ASSERT_EQ(image.at(i), 0) << i;
        } else {
            ASSERT_EQ(image.at(i), 0x77) << i;
            ++converted;
        }
    }
    // Fixes the number of converted bytes, so a field dropped from both the conversion and
    // uncoveredInImage would still be noticed.
    EXPECT_EQ(converted, 24069u);
}

TEST(Conversion, BaseHeaderThereAndBackReproducesEveryByte) {
    SaveImageBase original;
    fillRandom(original, 2);
    SaveImage image;
    ConvertToGameEx(original, image);

    SaveImageBase written = original;  // the writer converts back into the header as read
    // Zeroing first proves that the rest comes from the conversion. Only the four bytes it does
    // not write are restored by hand.
    written.fill(0);
    for (std::size_t i : {0x297, 0x298, 0x299, 0x5A8A}) written.put(i, original.at(i));
    ConvertToGame(image, written);
    EXPECT_EQ(written, original);
}

TEST(Conversion, UncoveredBaseBytesKeepWhatTheyHeld) {
    SaveImageBase base;
    base.fill(0x55);
    SaveImage image;
    image.fill(0x99);
    ConvertToGame(image, base);
    for (std::size_t i = 0; i < base.size(); ++i) {
        // The first three are the upper bytes of the base game type, whose low byte sits at 0x296.
        bool uncovered = (i >= 0x297 && i <= 0x299) || i == 0x5A8A;
        ASSERT_EQ(base.at(i), uncovered ? 0x55 : 0x99) << i;
    }
}

TEST(Conversion, CampaignTestReadsTheWholeGameType) {
    struct Case {
        std::uint32_t gameType;
        bool baseCampaign;
        bool expCampaign;
    };
    // 0x101 and 0x202 have low bytes 1 and 2 but are no campaign: a test of the low byte alone
    // would accept them. Value 1 counts only in the base layout and 2 only in the expansion one.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {0x101, false, false}, {0x202, false, false}};
    for (const Case& c : cases) {
        SaveImageBase base;
        base.set(base::GameType, c.gameType);
        SaveImage image;
        image.set(GameType, c.gameType);
        EXPECT_EQ(IsCampaign(base), c.baseCampaign) << c.gameType;
        EXPECT_EQ(IsCampaign(image), c.expCampaign) << c.gameType;
    }
}

TEST(Conversion, OnlyTheLowByteOfABaseGameTypeReachesTheImage) {
    SaveImageBase base;
    base.set(base::GameType, 0x01020301u);
    SaveImage image;
    // Without this fill, stale upper bytes could not be told from cleared ones; if they stayed,
    // the result would be 0xAAAAAA01 instead of 1.
    image.fill(0xAA);
    ConvertToGameEx(base, image);
    EXPECT_EQ(image.get(GameType), 1u);
}

}  // namespace
}  // namespace z2
