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

LocalText changedElsewhereText() {
    return LocalText{"Файл сохранения изменён или удалён другой программой после того, как он был открыт. "
                     "Изменения не записаны; откройте файл заново.",
                     "The save file was changed or removed by another program since it was opened. "
                     "Nothing was written; open the file again."};
}

LocalText notRegularText() {
    return LocalText{"Это не обычный файл (а канал, устройство или подобное); "
                     "как сохранение можно открыть только обычный файл.",
                     "This is not a regular file (it is a pipe, a device or the like); "
                     "only a regular file can be opened as a save."};
}

// Throws ReadError with the system's text of errno.
void checkSystem(bool succeeded) {
    if (!succeeded) throw ReadError(systemText(errno));
}

// Takes both kinds of lock a program may ask for, exclusive over the whole
// file: flock, and an open file description lock, which conflicts with the
// fcntl and lockf locks of every other program.
void lockWholeFile(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;  // start 0, length 0: the whole file, however long
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fcntl(fd, F_OFD_SETLK, &whole) == 0) return;
    const int error = errno;
    // flock says EWOULDBLOCK (EAGAIN on Linux); fcntl, EAGAIN or EACCES.
    if (error != EAGAIN && error != EACCES) throw ReadError(systemText(error));
    const std::string system = std::strerror(error);
    throw ReadError(LocalText{"Файл уже открыт другой программой (" + system + ").",
                              "The file is already open in another program (" + system + ")."});
}

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Whether nothing was written into the file between the two states. The
// status-change time too: a program can set the modification time back after a
// rewrite of the same size, but not this one.
bool sameContentTimes(const struct stat& now, const struct stat& before) {
    return now.st_size == before.st_size && sameTime(now.st_mtim, before.st_mtim) && sameTime(now.st_ctim, before.st_ctim);
}

}  // namespace

void SaveStream::open(const std::string& path) {
    release();
    // Opened without waiting and without becoming our terminal, so that a pipe
    // or a device is refused before anything waits on it or reads from it.
    fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    checkSystem(fd_ >= 0);
    try {
        checkSystem(::fstat(fd_, &seen_) == 0);
        if (!S_ISREG(seen_.st_mode)) throw ReadError(notRegularText());
        const int flags = ::fcntl(fd_, F_GETFL);
        checkSystem(flags >= 0 && ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) == 0);
        lockWholeFile(fd_);
    } catch (...) {
        release();  // whatever went wrong, nothing stays held
        throw;
    }
    path_ = path;
}

void SaveStream::release() {
    content_.reset();
    if (fd_ < 0) return;
    ::close(fd_);  // also drops both locks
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
        ssize_t n = read_(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ReadError(systemText(errno));
        if (n == 0) throw ReadError(LocalText{"Файл сохранения укоротился во время чтения.", "The save file got shorter while it was read."});
        done += static_cast<std::size_t>(n);
    }
}

void SaveStream::rememberContent() {
    if (fd_ < 0) throw ReadError(noFileText());
    content_.reset();
    ByteBuffer bytes(static_cast<std::size_t>(seen_.st_size));
    readAt(0, bytes.range(0, bytes.size()));
    struct stat now {};
    checkSystem(::fstat(fd_, &now) == 0);
    // Only bytes of the file as the save was read from it can vouch for it.
    if (sameContentTimes(now, seen_)) content_ = std::move(bytes);
}

void SaveStream::checkUnchangedSinceOpen() const {
    struct stat held {};
    if (::fstat(fd_, &held) != 0) throw WriteError(systemText(errno));
    struct stat atPath {};
    const bool stillThere = ::stat(path_.c_str(), &atPath) == 0 && held.st_nlink > 0 &&
                            atPath.st_dev == held.st_dev && atPath.st_ino == held.st_ino;
    if (!stillThere) throw WriteError(changedElsewhereText());
    if (sameContentTimes(held, seen_)) return;
    // chmod, touch and ln change the times of the same file and leave its bytes:
    // only the bytes tell such a change from a rewrite.
    if (held.st_size != seen_.st_size || !holdsRememberedContent(held)) throw WriteError(changedElsewhereText());
}

bool SaveStream::holdsRememberedContent(const struct stat& held) const {
    if (!content_ || content_->size() != static_cast<std::uint64_t>(held.st_size)) return false;
    // Through our own handle: the path was just found to name this very file,
    // and a path may come to name another file at any moment.
    ByteBuffer now(content_->size());
    try {
        readAt(0, now.range(0, now.size()));
    } catch (const ReadError& error) {
        throw WriteError(LocalText{error.text(0), error.text(1)});
    }
    struct stat after {};
    if (::fstat(fd_, &after) != 0) throw WriteError(systemText(errno));
    return sameContentTimes(after, held) && now == *content_;
}

void SaveStream::rewrite(const ByteBuffer& bytes) {
    if (fd_ < 0) throw WriteError(noFileText());
    checkUnchangedSinceOpen();
    int error = writeAll(bytes.view());
    // Our own write, whole or broken off, changed the file's time: remember
    // it, so that trying again is not taken for another program's change.
    if (::fstat(fd_, &seen_) != 0 && error == 0) error = errno;
    if (error != 0) {
        content_.reset();  // how much of the write reached the file is not known
        throw WriteError(systemText(error));
    }
    rememberWritten(bytes);
}

void SaveStream::rememberWritten(const ByteBuffer& bytes) {
    if (!content_) return;
    if (bytes.size() >= content_->size())
        content_ = bytes;
    else
        content_->copyFrom(bytes, 0, 0, bytes.size());
}

// Returns the error rather than throwing, so that rewrite can refresh seen_ even after a
// broken-off write.
int SaveStream::writeAll(std::span<const std::uint8_t> data) const {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write_(fd_, data.data() + done, data.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // A write of 0 bytes sets no errno; EIO ends a loop that could otherwise repeat without
        // progress.
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd_) == 0 ? 0 : errno;
}

}  // namespace z2
