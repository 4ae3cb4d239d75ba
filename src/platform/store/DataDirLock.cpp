/*
 * Takes an exclusive flock in the constructor without waiting and records the outcome; the
 * descriptor stays open only while the lock is held.
 */
#include "platform/store/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) {
    std::error_code ec;
    // A failure here is not reported itself; it surfaces when the open below fails.
    std::filesystem::create_directories(dataDir, ec);
    const std::filesystem::path file = dataDir / "gunfront.lock";
    // Close-on-exec keeps a launched program from inheriting the descriptor and holding the lock
    // after this process ends.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        reason_ = file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // Saved at once, since later calls may overwrite errno.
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
