#include "savegame/save_stream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace z2 {
namespace {

LocalText systemText(int error) {
    const std::string text = std::strerror(error);
    return LocalText{text, text};
}

LocalText noFileText() { return LocalText{"Нет открытого файла сохранения.", "No save file is open."}; }

}  // namespace

void SaveStream::open(const std::string& path) {
    release();
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) throw ReadError(systemText(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK) throw ReadError(systemText(error));
        const std::string system = std::strerror(error);
        throw ReadError(LocalText{"Файл уже открыт другой программой (" + system + ").",
                                  "The file is already open in another program (" + system + ")."});
    }
    fd_ = fd;
}

void SaveStream::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // also drops the lock
    fd_ = -1;
}

std::uint64_t SaveStream::size() const {
    if (fd_ < 0) throw ReadError(noFileText());
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw ReadError(systemText(errno));
    return static_cast<std::uint64_t>(st.st_size);
}

void SaveStream::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (fd_ < 0) throw ReadError(noFileText());
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ReadError(systemText(errno));
        if (n == 0) throw ReadError(LocalText{"Файл сохранения укоротился во время чтения.", "The save file got shorter while it was read."});
        done += static_cast<std::size_t>(n);
    }
}

void SaveStream::rewrite(const ByteBuffer& bytes) {
    if (fd_ < 0) throw WriteError(noFileText());
    auto data = bytes.view();
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write_(fd_, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw WriteError(systemText(errno));
        if (n == 0) throw WriteError(systemText(EIO));
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd_) != 0) throw WriteError(systemText(errno));
}

}  // namespace z2
