#include "platform/store/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
// Nothing can be written to a folder that is missing or read-only for us, so a second game
// there cannot lose anything of the first: each plays from memory.
bool unwritable(const std::filesystem::path& dataDir) {
    return ::access(dataDir.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == ENOENT ||
                                                    errno == ENOTDIR);
}
} // namespace

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const std::filesystem::path file = dataDir / "gunfront.lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    // flock needs no write access: a lock file we may only read still locks.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS))
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR || error == EACCES || error == EROFS) {
            if (unwritable(dataDir)) {
                state_ = State::Unwritable;
                reason_ = dataDir.string() + " cannot be written";
                return;
            }
        }
        state_ = State::Unlockable;
        reason_ = file.string() + ": " + std::strerror(error);
        return;
    }
    struct stat st{};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        state_ = State::Unlockable;
        reason_ = file.string() + " is not a regular file";
        ::close(fd_);
        fd_ = -1;
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    const int error = errno;
    state_ = error == EWOULDBLOCK ? State::InUse : State::Unlockable;
    reason_ = error == EWOULDBLOCK ? "another running game uses " + dataDir.string()
                                   : file.string() + ": " + std::strerror(error);
    ::close(fd_);
    fd_ = -1;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace engine
