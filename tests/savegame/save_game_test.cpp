/*
 * Builds saves in memory, reads them through SaveGame and compares the holders and the reassembled
 * bytes with what was built. A read takes two steps on one source: readFileHeader, then read,
 * which recognises the kind, fills the image and goes on to the map part. assemble then gives the
 * bytes to write, and needs a map part that was read completely. The failure tests check what a
 * SaveGame still holds after a file that is foreign, cut short or has impossible counts.
 */
#include "savegame/save_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "savegame/layout.h"
#include "savegame/records.h"
#include "tests/fixtures/sample_save.h"
#include "tests/fixtures/save_builder.h"

namespace z2 {
namespace {

using fixtures::Kind;
using fixtures::SaveBuilder;
using Bytes = std::vector<std::uint8_t>;

// Both steps must use the same source, because read continues where the header ended.
SaveKind readBytes(SaveGame& game, const Bytes& bytes) {
    MemorySource source(bytes);
    game.readFileHeader(source);
    return game.read(source);
}

Bytes assembled(SaveGame& game) { return game.assemble().bytes(); }

// Little-endian, lowest byte first, as the counts are stored in the file.
void putU32At(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Odd separators, counts with upper bytes set, bytes behind the map part.
SaveBuilder oddSave(Kind kind, std::uint8_t size, unsigned seed) {
    SaveBuilder b(kind, size);
    b.scramble(seed).separators(0xDEADBEEF).trailing({9, 8, 7, 6});
    // Just the low byte of a block count gives the number of items: 0xABCDEF03 means 3 and 0x100
    // means 0. The upper bits must still come back unchanged when the save is written.
    if (seed % 2) b.blockCounts(0xABCDEF03u, 0x100u, 0x00FF0002u);
    else b.blockCounts(0x1200u, 0x5u, 0u);  // no first array despite upper bits
    // One entry is longer than 255 bytes, so its size doesn't fit in one byte, and the other is
    // the shortest possible.
    b.mapObject(Bytes(300, 0x5A)).mapObject({1});
    return b;
}

TEST(SaveGame, EveryKindAndSizeWritesBackWhatItReadWithSeparatorsOf1234) {
    unsigned seed = 1;
    for (Kind kind : fixtures::AllKinds) {
        for (std::uint8_t size : MapSizes) {
            SCOPED_TRACE(std::string(fixtures::kindName(kind)) + " " + std::to_string(size));
            // The seed goes up with each save, so odd and even seeds take turns and both sets of
            // block counts are used.
            SaveBuilder b = oddSave(kind, size, seed++);
            const Bytes file = b.build();
            SaveGame game;
            ASSERT_EQ(readBytes(game, file), isBase(kind) ? SaveKind::BaseEdition : SaveKind::Expansion);
            EXPECT_EQ(game.gameEdition, isBase(kind) ? GameEditionBase : GameEditionExpansion);

            // Whatever separators were read, MapPartSeparator is written. The file must be built
            // before this line, because separators() changes the builder itself.
            Bytes expected = b.separators(MapPartSeparator).build();
            expected.resize(b.mapPartEnd());  // what is written; the trailing bytes are not touched
            EXPECT_TRUE(assembled(game) == expected);
        }
    }
}

TEST(SaveGame, MapPartHoldersAreFilledFromTheirPlaceInEveryKind) {
    for (Kind kind : fixtures::AllKinds) {
        SCOPED_TRACE(fixtures::kindName(kind));
        SaveBuilder b = oddSave(kind, 72, 7);  // odd seed: three items in the first array
        SaveGame game;
        readBytes(game, b.build());
        const MapPart& read = game.map;
        const MapPart& built = b.map();
        // Three items of two bytes each. The second count, 0x100, is kept whole below although its
        // array is empty, since it has to be written back.
        EXPECT_EQ(read.MapBlock1.size(), 6u);
        EXPECT_EQ(read.MapBlock1, built.MapBlock1);
        EXPECT_EQ(read.MapBlock2Count, 0x100u);
        EXPECT_EQ(read.MapBlock2.size(), 0u);
        EXPECT_EQ(read.MapBlock3, built.MapBlock3);
        EXPECT_EQ(read.MapObjects, built.MapObjects);
        EXPECT_EQ(read.MapObjectCount(), 4u);
        EXPECT_EQ(read.MapVisibility, built.MapVisibility);
        EXPECT_EQ(read.MapTilesPrefix1, built.MapTilesPrefix1);
        EXPECT_EQ(read.MapTilesPrefix2, built.MapTilesPrefix2);
        EXPECT_EQ(read.MapTiles, built.MapTiles);
        EXPECT_EQ(read.MapAddons, built.MapAddons);
    }
}

TEST(SaveGame, CampaignBlocksAreSetAsideAndTheMapPartFollowsThem) {
    SaveBuilder base = oddSave(Kind::BaseCampaign, 36, 3);
    ASSERT_EQ(base.mapPartOffset(), 24400u);
    const Bytes baseFile = base.build();
    SaveGame game;
    readBytes(game, baseFile);
    // In a base campaign the block sits at 666 and pushes the rest back by 327 bytes, which is why
    // the map part starts at 24073 + 327 = 24400. The image holds the header with the block taken
    // out, so its byte 666 is the file's byte 993.
    for (std::size_t i = 0; i < BaseCampaignBlockSize; ++i) ASSERT_EQ(game.baseCampaign.at(i), baseFile[666 + i]) << i;
    for (std::size_t i = 666; i < SaveImageBaseSize; ++i) ASSERT_EQ(game.baseImage.at(i), baseFile[i + 327]) << i;

    SaveBuilder exp = oddSave(Kind::ExpansionCampaign, 36, 4);
    ASSERT_EQ(exp.mapPartOffset(), 24934u);
    const Bytes expFile = exp.build();
    // The expansion works alike, with its block at 670 and a shift of 79: 24855 + 79 = 24934, and
    // image byte 670 is file byte 749. The same SaveGame is used again, so the second read must
    // replace the first.
    readBytes(game, expFile);
    for (std::size_t i = 0; i < ExpCampaignBlockSize; ++i) ASSERT_EQ(game.expCampaign.at(i), expFile[670 + i]) << i;
    EXPECT_EQ(game.image.at(670), expFile[749]);
    EXPECT_EQ(game.map.MapTiles, exp.map().MapTiles);
}

TEST(SaveGame, TheOtherEditionsCampaignMarkerIsASingleGame) {
    struct Case {
        Kind kind;
        std::uint32_t gameType;
        std::size_t mapPartAt;
    };
    // The base edition's campaign marker is 1 and the expansion's is 2. The whole 32-bit value
    // counts, so 0x101 is a single game although its low byte is 1. Taking one of these for a
    // campaign would skip a block that isn't there and shift the map part.
    const Case cases[] = {{Kind::BaseSingle, 2, 24073}, {Kind::BaseSingle, 0x101, 24073}, {Kind::ExpansionSingle, 1, 24855}};
    for (const Case& c : cases) {
        SaveBuilder b(c.kind);
        b.gameType(c.gameType);
        ASSERT_EQ(b.mapPartOffset(), c.mapPartAt);
        const Bytes file = b.build();
        SaveGame game;
        readBytes(game, file);
        EXPECT_EQ(game.map.MapTiles, b.map().MapTiles) << c.gameType;
        EXPECT_TRUE(assembled(game) == file) << c.gameType;
    }
}

TEST(SaveGame, ABaseReadAfterAnExpansionReadLeavesNoneOfItsBytes) {
    SaveGame game;
    // The expansion save is scrambled, so bytes left over from it would show: its four FF bytes at
    // the start, or the scroll spells, which must be zero after a base read.
    readBytes(game, oddSave(Kind::ExpansionSingle, 36, 5).build());
    readBytes(game, SaveBuilder(Kind::BaseSingle).build());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(game.image.at(i), 0);
    for (std::size_t h = 0; h < Heroes.count; ++h) {
        for (std::size_t s = 1; s <= 14; ++s) ASSERT_EQ(game.image.get(Heroes.at(h) + hero::ScrollSpells[s]), 0) << h;
    }
}

TEST(SaveGame, AFileThatIsNotASaveChangesNothing) {
    SaveGame game;
    const Bytes file = SaveBuilder(Kind::ExpansionSingle).build();
    readBytes(game, file);
    SaveImage before = game.image;
    // The junk is longer than a file header, so it is refused for its content and not for its
    // length. The game read before must remain complete enough to be written again.
    Bytes junk(30000, 0x42);
    EXPECT_EQ(readBytes(game, junk), SaveKind::NotASave);
    EXPECT_EQ(game.gameEdition, GameEditionExpansion);
    EXPECT_EQ(game.image, before);
    EXPECT_TRUE(assembled(game) == file);
}

TEST(SaveGame, AFileShorterThanTheHeaderIsOurOwnReadError) {
    SaveGame game;
    Bytes file = SaveBuilder().build();
    file.resize(FileHeaderSize - 1);
    MemorySource source(file);
    try {
        game.readFileHeader(source);
        FAIL() << "no error";
    } catch (const ReadError& e) {
        // The error carries two different texts, and the second names the size of 24855 bytes.
        EXPECT_NE(e.text(0), e.text(1));
        EXPECT_NE(e.text(1).find("24855"), std::string::npos);
    }
    // A failed header read leaves the buffer empty and not partly filled.
    EXPECT_EQ(game.fileHeader.size(), 0u);
}

// Every cut inside the map part (and inside an expansion campaign's header tail).
TEST(SaveGame, EveryTruncationIsAReadErrorAndLeavesNothingToWrite) {
    for (Kind kind : fixtures::AllKinds) {
        SCOPED_TRACE(fixtures::kindName(kind));
        SaveBuilder b = oddSave(kind, 36, 9);
        const Bytes file = b.build();
        // An expansion campaign's map part starts at 24934, behind the file header, so there a
        // step of 1 also tries each cut in between. The other kinds use steps of 13 to keep the
        // number of reads down.
        const std::size_t step = kind == Kind::ExpansionCampaign ? 1 : 13;
        for (std::size_t cut = FileHeaderSize; cut < b.mapPartEnd(); cut += step) {
            MemorySource source{std::span(file).first(cut)};
            SaveGame game;
            game.readFileHeader(source);
            ASSERT_THROW(game.read(source), ReadError) << cut;
            // A read that fails halfway must drop the parts it already has. Otherwise assemble
            // could produce a save with a piece missing.
            ASSERT_FALSE(game.hasMapPart());
            ASSERT_THROW(game.assemble(), WriteError);
        }
    }
}

TEST(SaveGame, CountsOutsideTheFormatStopTheRead) {
    // Offsets of the counts, from the end of a save with K addons and no trailing bytes.
    const std::size_t addons = 2;
    // Counted back from the end: 4 bytes close the file, two addons of 7 bytes come before them,
    // and the count takes 4 more, so it starts 22 bytes before the end. Trailing bytes would break
    // this sum.
    auto addonCountAt = [&](const Bytes& f) { return f.size() - 4 - addons * 7 - 4; };
    // Three 4-byte values stand between the start of the map part and the object count. This holds
    // for the plain builder used here, whereas filled block arrays would move the count.
    auto objectCountAt = [](const SaveBuilder& b) { return b.mapPartOffset() + 4 + 4 + 4; };
    struct Case {
        const char* what;
        std::function<void(SaveBuilder&)> edit;
        std::function<void(const SaveBuilder&, Bytes&)> patch;
        enum { Read, Overflow, Range } error;
    };
    // The error type depends on the fault: a count too large for the file runs out of data, an
    // object count below 2 overflows, and an entry of size 0 is out of range.
    const Case cases[] = {
        {"object count 0", [](SaveBuilder& b) { b.objectCountInFile(0); }, nullptr, Case::Overflow},
        {"object count 1", [](SaveBuilder& b) { b.objectCountInFile(1); }, nullptr, Case::Overflow},
        {"object count beyond the file", nullptr, [&](const SaveBuilder& b, Bytes& f) { putU32At(f, objectCountAt(b), 0xFFFFFFFFu); }, Case::Read},
        {"entry of size 0", [](SaveBuilder& b) { b.mapObject({}); }, nullptr, Case::Range},
        {"addon count beyond the file", nullptr, [&](const SaveBuilder&, Bytes& f) { putU32At(f, addonCountAt(f), 0x40000000u); }, Case::Read},
    };
    for (const Case& c : cases) {
        SaveBuilder b(Kind::ExpansionSingle, 36);
        // edit changes the builder before the file is made. patch changes the finished bytes, for
        // counts that need a position in the file.
        if (c.edit) c.edit(b);
        Bytes file = b.build();
        if (c.patch) c.patch(b, file);
        SaveGame game;
        MemorySource source(file);
        game.readFileHeader(source);
        switch (c.error) {
            case Case::Read: EXPECT_THROW(game.read(source), ReadError) << c.what; break;
            case Case::Overflow: EXPECT_THROW(game.read(source), OverflowError) << c.what; break;
            case Case::Range: EXPECT_THROW(game.read(source), RangeError) << c.what; break;
        }
        // The header is taken into the image before the map part is read, so an error in the map
        // part doesn't undo it.
        EXPECT_EQ(game.image.get(MapWidth), 36) << c.what;  // the header read stays
    }
}

TEST(SaveGame, TheSampleSaveReadsInEveryKind) {
    for (Kind kind : fixtures::AllKinds) {
        const Bytes file = fixtures::sampleSave(kind).build();
        SaveGame game;
        // A fatal check, because the lines below would compare an image that was not filled.
        ASSERT_NE(readBytes(game, file), SaveKind::NotASave) << fixtures::kindName(kind);
        EXPECT_EQ(game.image.text(Heroes.at(7) + hero::HeroNameText), "Thundax");
        EXPECT_EQ(game.image.get(PlayerCount), 3);
        EXPECT_TRUE(assembled(game) == file);
    }
}

}  // namespace
}  // namespace z2
