#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "savegame/bytes.h"
#include "savegame/save_source.h"

namespace z2 {

// The open save file: held open for reading and writing from opening until
// release, with an exclusive lock so that a second editor cannot open it too.
// The lock keeps out only programs that ask for it, so a rewrite first checks
// that nobody else has removed, replaced or changed the file since we opened
// or last wrote it. OS failures carry the system's text; failures of our own,
// our own text.
class SaveStream : public SaveSource {
public:
    SaveStream() = default;
    SaveStream(const SaveStream&) = delete;
    SaveStream& operator=(const SaveStream&) = delete;
    ~SaveStream() override { release(); }

    // Releases the file held before, then opens `path`. Throws ReadError.
    void open(const std::string& path);
    void release();
    bool isOpen() const { return fd_ >= 0; }

    std::uint64_t size() const override;
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

    // Writes `bytes` over the start of the file with one call (repeated only
    // for a partial write), then flushes them to the disk. The file keeps its
    // size. Throws WriteError, and writes nothing when the file at the path is
    // no longer the one opened, or its size, modification time or status-change
    // time changed.
    void rewrite(const ByteBuffer& bytes);

    // The call that puts bytes into the file, with the signature of pwrite;
    // tests put one in place that fails as a full or broken disk would.
    using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size, off_t offset);
    void setWriteFunction(WriteFunction write) { write_ = write; }

private:
    // Throws WriteError unless the file at path_ is still ours, unchanged.
    void checkUnchangedSinceOpen() const;
    // Writes from offset 0 and flushes; 0, or the errno of the failure.
    int writeAll(std::span<const std::uint8_t> data) const;

    int fd_ = -1;
    std::string path_;
    struct stat seen_ {};  // the file as we opened or last wrote it
    WriteFunction write_ = ::pwrite;
};

}  // namespace z2
