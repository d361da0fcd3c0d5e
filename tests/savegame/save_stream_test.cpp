/*
 * Checks, on real temporary files, how SaveStream opens, locks, rewrites and releases a save, and
 * how SaveGame reads through it. The usual path is that a SaveBuilder makes the bytes, a TempFile
 * puts them on disk, the stream opens that path, readFileHeader runs before read, and rewrite
 * takes what assemble returns. Failures are brought about by a second process that holds a lock,
 * by a file cut short, or by a read or write function swapped into the stream that sets errno and
 * returns -1. After a failure the tests look at the bytes on disk as well as at the error.
 */
#include "savegame/save_stream.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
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
            // The same builder later gives the expected file with only the separators changed, so
            // a rewrite must turn the 7s into MapPartSeparator and carry the scrambled fields and
            // the three trailing bytes through unchanged.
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
    // Both streams live in one process, where fcntl and lockf locks do not conflict, so such a
    // lock alone would let this open pass.
    EXPECT_THROW(second.open(file.path()), ReadError);
    EXPECT_FALSE(second.isOpen());
    first.release();
    EXPECT_NO_THROW(second.open(file.path()));
}

// The English text of the error that refuses to open `path`; empty when it opens.
std::string refusalOf(SaveStream& stream, const std::string& path) {
    try {
        // Only a ReadError is turned into text; another exception would leave the helper and fail
        // the test. After a successful open the stream still holds the file.
        stream.open(path);
    } catch (const ReadError& e) {
        return e.text(1);
    }
    return {};
}

// Another process that opens `path`, locks it with `lock` and holds it until
// destroyed: a program apart from ours, since within one process fcntl and
// lockf locks never keep each other out.
class LockingProcess {
public:
    LockingProcess(const std::string& path, int (*lock)(int fd)) {
        // ready carries one byte from the child, saying whether it got the lock. hold carries no
        // data: its closing is the signal to end.
        int ready[2];
        int hold[2];
        if (::pipe(ready) != 0 || ::pipe(hold) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        // The child first closes its own copy of hold's write end. With that copy open its read
        // would never see the end of the pipe, and the destructor would wait for it forever.
        if (pid_ == 0) {
            ::close(hold[1]);
            const int fd = ::open(path.c_str(), O_RDWR);
            // A failed open short-circuits to 0, so lock is not called with a descriptor of -1.
            const char locked = fd >= 0 && lock(fd) == 0;
            // Says whether it holds the lock, then holds it until the parent closes the pipe.
            char ignored;
            // The read returns 0 once the parent closes its end, which counts as a normal finish.
            // _exit leaves without running the exit handlers and stream flushes copied from the
            // test process.
            if (::write(ready[1], &locked, 1) == 1 && ::read(hold[0], &ignored, 1) >= 0) ::_exit(0);
            ::_exit(1);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        hold_ = hold[1];
        char locked = 0;
        // If the child dies before it reports, the read returns 0, because the parent has closed
        // its own write end, and locked_ stays false instead of the test hanging.
        locked_ = pid_ > 0 && ::read(ready[0], &locked, 1) == 1 && locked;
        ::close(ready[0]);
    }
    // A copy would close the same pipe end and wait for the same child a second time.
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;
    ~LockingProcess() {
        ::close(hold_);
        // The pipe is closed before the wait, or the child would not end. Its locks go with the
        // process, so they are gone when the destructor returns.
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }

    bool locked() const { return locked_; }

private:
    pid_t pid_ = -1;
    int hold_ = -1;
    bool locked_ = false;
};

TEST(SaveStream, AFileAnotherProgramLocksEitherWayIsRefusedAsAlreadyOpen) {
    const struct {
        const char* how;
        int (*lock)(int fd);
    } locks[] = {
        {"flock", [](int fd) { return ::flock(fd, LOCK_EX); }},
        {"lockf", [](int fd) { return ::lockf(fd, F_LOCK, 0); }},
        {"fcntl, shared", [](int fd) {
             // Zeroed l_start and l_len cover the whole file, since a length of 0 reaches to its
             // end. A shared lock conflicts only with an exclusive one, so a stream that asked for
             // a shared lock would not notice this program.
             struct flock shared {};
             shared.l_type = F_RDLCK;
             shared.l_whence = SEEK_SET;
             return ::fcntl(fd, F_SETLK, &shared);
         }},
    };
    TempFile file(SaveBuilder().build());
    for (const auto& l : locks) {
        SCOPED_TRACE(l.how);
        // Declared outside the inner block so that the same stream, once refused, is tried again
        // after the other process has ended.
        SaveStream stream;
        {
            const LockingProcess other(file.path(), l.lock);
            ASSERT_TRUE(other.locked());
            const std::string refusal = refusalOf(stream, file.path());
            EXPECT_TRUE(refusal.starts_with("The file is already open in another program")) << refusal;
            EXPECT_FALSE(stream.isOpen());
        }
        // Also shows that the refused open let go of the lock it had taken.
        EXPECT_EQ(refusalOf(stream, file.path()), "") << "opens once the other program has ended";
    }
}

TEST(SaveStream, APipeOrADeviceIsRefusedAsNoRegularFile) {
    const fixtures::TempFolder folder;
    const std::string fifo = folder.path() + "/save.gx1";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nobody opens the other end of the fifo, so an open that waited for a writer would hang here
    // instead of being refused.
    for (const std::string& path : {fifo, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        SaveStream stream;
        const std::string refusal = refusalOf(stream, path);
        EXPECT_TRUE(refusal.starts_with("This is not a regular file")) << refusal;
        EXPECT_FALSE(stream.isOpen());
    }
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
        // The two languages give different texts, which a bare system message shown in both would
        // not.
        EXPECT_NE(e.text(0), e.text(1));
    }
}

// A disk that fills up halfway through the write.
ssize_t halfThenFull(int fd, const void* data, std::size_t size, off_t offset) {
    // The first half really reaches the disk, so the file is left damaged. errno is set after this
    // call, and -1 reports an error, not a short write.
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

// Opens and reads the save at `path` as the editor does, with a date edited.
void openAndEdit(SaveStream& stream, SaveGame& game, const std::string& path) {
    stream.open(path);
    game.readFileHeader(stream);
    game.read(stream);
    game.image.set(DateDay, std::uint16_t{9});
}

void changeItsMode(const std::string& path) {
    // Without the wait the chmod could fall in the same clock tick as the last change and leave
    // the file's times looking the same.
    fixtures::waitForTheFileClockToPass(path);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
}

ssize_t brokenDiskRead(int, void*, std::size_t, off_t) {
    errno = EIO;
    return -1;
}

TEST(SaveStream, AReadErrorWhileTheBytesAreComparedWritesNothing) {
    TempFile file(SaveBuilder().build());
    const Bytes before = file.read();
    SaveStream stream;
    SaveGame game;
    openAndEdit(stream, game, file.path());
    stream.rememberContent();
    // A new mode moves the file's change time but none of its bytes, so the times alone cannot
    // tell whether the content is still the same and the rewrite has to read it.
    changeItsMode(file.path());

    stream.setReadFunction(brokenDiskRead);
    try {
        stream.rewrite(game.assemble());
        FAIL() << "written";
    } catch (const WriteError& e) {
        EXPECT_EQ(e.text(1), std::strerror(EIO));
    }
    EXPECT_TRUE(file.read() == before);
    stream.setReadFunction(::pread);
    EXPECT_NO_THROW(stream.rewrite(game.assemble())) << "the disk reads again";
    stream.release();
    EXPECT_TRUE(file.read() == SaveBuilder().set(DateDay, 9).build());
}

TEST(SaveStream, BytesChangedWhileTheSaveWasReadAreNeverTakenForTheFilesOwn) {
    TempFile file(SaveBuilder().build());
    SaveStream stream;
    SaveGame game;
    openAndEdit(stream, game, file.path());
    // Another program rewrites the file at its size between the read and the
    // bytes kept, and then changes its mode.
    fixtures::waitForTheFileClockToPass(file.path());
    Bytes other = file.read();
    // Flipping the last byte keeps the size, so only the content differs.
    other.back() ^= 0xFF;
    std::ofstream(file.path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(other.data()), static_cast<std::streamsize>(other.size()));
    // The bytes kept here are already the other program's. A later comparison with them alone
    // would match, yet the rewrite must still be refused.
    stream.rememberContent();
    changeItsMode(file.path());

    EXPECT_THROW(stream.rewrite(game.assemble()), WriteError);
    stream.release();
    EXPECT_TRUE(file.read() == other);
}

TEST(SaveStream, AFailedReadLeavesTheFileAsItWas) {
    SaveBuilder b(Kind::BaseCampaign, 72);
    Bytes bytes = b.build();
    // Cuts the file 5000 bytes past the start of the map part, so the read fails partway through
    // and not at the header.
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
    // The open itself must succeed; the missing byte is noticed by readFileHeader.
    stream.open(file.path());
    SaveGame game;
    EXPECT_THROW(game.readFileHeader(stream), ReadError);
}

}  // namespace
}  // namespace z2
