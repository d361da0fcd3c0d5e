#include "savegame/recognition.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "savegame/layout.h"

namespace z2 {
namespace {

// The first bytes of a base save of width w; the expansion adds FF FF FF FF in front.
std::vector<std::uint8_t> basePattern(std::uint8_t w, std::uint8_t difficulty) {
    return {w, 0, 0, 0, w, 0, 0, 0, 0x5C, 0, 0, 0, difficulty, 0, w, w};
}

ByteBuffer header(std::vector<std::uint8_t> start) {
    start.resize(FileHeaderSize, 0x11);
    return ByteBuffer(std::move(start));
}

ByteBuffer expansionHeader(std::vector<std::uint8_t> pattern) {
    pattern.insert(pattern.begin(), 4, 0xFF);
    return header(std::move(pattern));
}

TEST(Recognition, EveryMapSizeAndDifficultyOfBothEditions) {
    for (std::uint8_t w : MapSizes) {
        for (int difficulty : {0, 4, 255}) {
            auto d = static_cast<std::uint8_t>(difficulty);
            EXPECT_EQ(RecogniseSave(header(basePattern(w, d))), SaveKind::BaseEdition) << int(w) << " " << difficulty;
            EXPECT_EQ(RecogniseSave(expansionHeader(basePattern(w, d))), SaveKind::Expansion) << int(w) << " " << difficulty;
        }
    }
}

TEST(Recognition, RejectsEveryBrokenPattern) {
    struct Case {
        const char* what;
        std::size_t offset;  // inside the base pattern
        std::uint8_t value;
    };
    const Case cases[] = {
        {"height byte differs from width", 15, 72},
        {"width byte differs from the dwords", 14, 72},
        {"byte 13 not 0", 13, 1},
        {"first dword differs", 0, 72},
        {"second dword differs", 4, 72},
        {"dword upper byte set", 5, 1},
        {"0x5C marker wrong", 8, 0x5D},
    };
    for (const Case& c : cases) {
        auto p = basePattern(36, 2);
        p[c.offset] = c.value;
        EXPECT_EQ(RecogniseSave(header(p)), SaveKind::NotASave) << c.what;
        EXPECT_EQ(RecogniseSave(expansionHeader(p)), SaveKind::NotASave) << c.what << " (expansion)";
    }
}

TEST(Recognition, RejectsSizesThatAreNotMapSizes) {
    for (int w : {0, 35, 37, 48, 96, 143, 145, 255}) {
        auto p = basePattern(static_cast<std::uint8_t>(w), 0);
        EXPECT_EQ(RecogniseSave(header(p)), SaveKind::NotASave) << w;
        EXPECT_EQ(RecogniseSave(expansionHeader(p)), SaveKind::NotASave) << w;
    }
}

TEST(Recognition, OnlyTheFirstBytesDecide) {
    auto expansion = expansionHeader(basePattern(108, 1));
    // A base pattern behind FF FF FF FF is an expansion save whatever follows.
    EXPECT_EQ(RecogniseSave(expansion), SaveKind::Expansion);
    // A base pattern at offset 0 followed by anything is a base save.
    auto p = basePattern(144, 3);
    p.insert(p.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(RecogniseSave(header(p)), SaveKind::BaseEdition);
    // Three FF bytes are not the expansion marker.
    auto q = basePattern(36, 0);
    q.insert(q.begin(), {0xFF, 0xFF, 0xFF, 0xFE});
    EXPECT_EQ(RecogniseSave(header(q)), SaveKind::NotASave);
}

}  // namespace
}  // namespace z2
