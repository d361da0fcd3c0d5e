/*
 * Runs SaveStream against real temporary files, with SaveGame parsing what the stream delivers.
 * The usual path is open, readFileHeader, read, a rewrite with the bytes of assemble, then
 * release, after which the file is read back and compared whole with what SaveBuilder builds. The
 * error tests check which exception comes out and what state the stream or the file is left in.
 */
#include "savegame/save_stream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "savegame/layout.h"
#include "savegame/recognition.h"
#include "savegame/save_game.h"
#include "tests/fixtures/save_builder.h"
#include "tests/fixtures/temp_file.h"

namespace z2 {
namespace {

using fixtures::Kind;
using fixtures::SaveBuilder;
using fixtures::TempFile;
using Bytes = std::vector<std::uint8_t>;

TEST(SaveStream, EveryKindAndSizeIsRewrittenInPlaceAtItsOwnSize) {
    for (Kind kind : fixtures::AllKinds) {
        for (std::uint8_t size : MapSizes) {
            SCOPED_TRACE(std::string(fixtures::kindName(kind)) + " " + std::to_string(size));
            SaveBuilder b(kind, size);
            // The expected file comes from this same builder with nothing but the separators
            // changed, so the scrambled content and the three trailing bytes must survive the
            // rewrite.
            b.scramble(size).separators(7).trailing({1, 2, 3});
            TempFile file(b.build());

            SaveStream stream;
            stream.open(file.path());
            SaveGame game;
            game.readFileHeader(stream);
            ASSERT_NE(game.read(stream), SaveKind::NotASave);
            stream.rewrite(game.assemble());
            stream.release();
            EXPECT_TRUE(file.read() == b.separators(MapPartSeparator).build());
        }
    }
}

TEST(SaveStream, AFileHeldOpenCannotBeOpenedASecondTime) {
    TempFile file(SaveBuilder().build());
    SaveStream first;
    first.open(file.path());
    SaveStream second;
    EXPECT_THROW(second.open(file.path()), ReadError);
    EXPECT_FALSE(second.isOpen());
    // Releasing the first stream ends its hold, and the stream that has just failed can then open
    // the path.
    first.release();
    EXPECT_NO_THROW(second.open(file.path()));
}

TEST(SaveStream, OpeningAMissingFileCarriesTheSystemText) {
    SaveStream stream;
    try {
        stream.open("/nonexistent-folder/save.gx1");
        FAIL() << "no error";
    } catch (const ReadError& e) {
        EXPECT_EQ(e.text(1), std::strerror(ENOENT));
    }
    EXPECT_FALSE(stream.isOpen());
}

TEST(SaveStream, SavingWithNoFileOpenIsOurOwnWriteError) {
    SaveStream stream;
    try {
        stream.rewrite(ByteBuffer(10));
        FAIL() << "no error";
    } catch (const WriteError& e) {
        // Differing texts for languages 0 and 1 mark the message as the program's own.
        EXPECT_NE(e.text(0), e.text(1));
    }
}

// A disk that fills up halfway through the write.
ssize_t halfThenFull(int fd, const void* data, std::size_t size, off_t offset) {
    // Half of the bytes really land, so the file is left partly rewritten when the error comes
    // back.
    if (::pwrite(fd, data, size / 2, offset) < 0) return -1;
    errno = ENOSPC;
    return -1;
}

TEST(SaveStream, AWriteBrokenOffByTheDiskCanBeTriedAgain) {
    TempFile file(SaveBuilder().build());
    SaveStream stream;
    stream.open(file.path());
    SaveGame game;
    game.readFileHeader(stream);
    game.read(stream);
    game.image.set(DateDay, std::uint16_t{9});

    stream.setWriteFunction(halfThenFull);
    EXPECT_THROW(stream.rewrite(game.assemble()), WriteError);
    stream.setWriteFunction(::pwrite);
    // Our own broken write is no change by another program.
    EXPECT_NO_THROW(stream.rewrite(game.assemble()));
    stream.release();
    EXPECT_TRUE(file.read() == SaveBuilder().set(DateDay, 9).build());
}

TEST(SaveStream, AFailedReadLeavesTheFileAsItWas) {
    SaveBuilder b(Kind::BaseCampaign, 72);
    Bytes bytes = b.build();
    // The cut falls 5000 bytes into the map part: the header still reads, and it is read that
    // throws.
    bytes.resize(b.mapPartOffset() + 5000);
    TempFile file(bytes);
    SaveStream stream;
    stream.open(file.path());
    SaveGame game;
    game.readFileHeader(stream);
    EXPECT_THROW(game.read(stream), ReadError);
    stream.release();
    EXPECT_TRUE(file.read() == bytes);
}

TEST(SaveStream, AFileOneByteShorterThanTheHeaderIsRefused) {
    Bytes bytes = SaveBuilder().build();
    bytes.resize(FileHeaderSize - 1);
    TempFile file(bytes);
    SaveStream stream;
    stream.open(file.path());
    SaveGame game;
    EXPECT_THROW(game.readFileHeader(stream), ReadError);
}

}  // namespace
}  // namespace z2
