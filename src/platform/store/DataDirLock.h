#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a data folder (flock on <folder>/gunfront.lock), held while the object
// lives. Two games writing one store would each overwrite the other's progress; the kernel
// drops the lock with the process, so a killed game never leaves the folder locked.
class DataDirLock {
public:
    enum class State {
        Held,       // this process owns the folder
        InUse,      // another process holds it
        Unwritable, // no lock file and the folder cannot be written: nothing to guard
        Unlockable  // the lock cannot be taken (a directory in its place, an I/O error)
    };

    explicit DataDirLock(const std::filesystem::path& dataDir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State state() const { return state_; }
    // Why the lock is not held (empty when it is).
    const std::string& reason() const { return reason_; }

private:
    int fd_ = -1;
    State state_ = State::Unlockable;
    std::string reason_;
};

} // namespace engine
