#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "savegame/bytes.h"
#include "savegame/save_source.h"

namespace z2 {

// The open save file: a regular file, held open for reading and writing from
// opening until release, under both kinds of exclusive lock (flock and an
// open file description lock, which conflicts with fcntl and lockf locks), so
// that neither a second editor nor a program that locks the file either way
// holds it beside us. The locks keep out only programs that ask for them, so
// a rewrite first checks that nobody else has removed, replaced or changed the
// file since we opened or last wrote it. OS failures carry the system's text;
// failures of our own, our own text.
class SaveStream : public SaveSource {
public:
    SaveStream() = default;
    SaveStream(const SaveStream&) = delete;
    SaveStream& operator=(const SaveStream&) = delete;
    ~SaveStream() override { release(); }

    // Releases the file held before, then opens `path`. Throws ReadError, and
    // holds nothing, when the path is no regular file or another program has
    // it locked.
    void open(const std::string& path);
    void release();
    bool isOpen() const { return fd_ >= 0; }

    std::uint64_t size() const override;
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

    // Reads the whole file once more and keeps its bytes, for a rewrite to
    // compare the file with when only its times or links changed. Called once
    // the save is read, not at the open, so that a large file that is no save
    // is never read whole. Keeps nothing when the file changed since the open:
    // then a rewrite refuses any change. Throws ReadError when the read fails.
    void rememberContent();

    // Writes `bytes` over the start of the file with one call (repeated only
    // for a partial write), then flushes them to the disk. The file keeps its
    // size. Throws WriteError, and writes nothing, when the file at the path is
    // no longer the one opened, its size changed, or its modification or
    // status-change time changed and its bytes are not the remembered ones (or
    // cannot be read).
    void rewrite(const ByteBuffer& bytes);

    // The call that puts bytes into the file, with the signature of pwrite;
    // tests put one in place that fails as a full or broken disk would.
    using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size, off_t offset);
    void setWriteFunction(WriteFunction write) { write_ = write; }
    // The call that reads bytes from the file, with the signature of pread;
    // tests put one in place that fails as a broken disk would.
    using ReadFunction = ssize_t (*)(int fd, void* data, std::size_t size, off_t offset);
    void setReadFunction(ReadFunction read) { read_ = read; }

private:
    // Throws WriteError unless the file at path_ is still ours, unchanged.
    void checkUnchangedSinceOpen() const;
    // Whether the file, whose state `held` is, holds exactly the remembered
    // bytes and kept that state while they were read again.
    bool holdsRememberedContent(const struct stat& held) const;
    // After a whole write: the file holds `bytes`, then what it held beyond them.
    void rememberWritten(const ByteBuffer& bytes);
    // Writes from offset 0 and flushes; 0, or the errno of the failure.
    int writeAll(std::span<const std::uint8_t> data) const;

    int fd_ = -1;
    std::string path_;
    struct stat seen_ {};  // the file as we opened or last wrote it
    // Its bytes as we read them after the open or last wrote them; none when not known.
    std::optional<ByteBuffer> content_;
    WriteFunction write_ = ::pwrite;
    ReadFunction read_ = ::pread;
};

}  // namespace z2
