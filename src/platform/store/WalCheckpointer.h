#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

// Folds prefs.db-wal back into prefs.db on a thread of its own, through its own connection, so
// that the sync a checkpoint needs never happens in a frame. The main connection asks for one
// (request()) once its log has grown; a checkpoint that cannot run now is retried at the next
// request, and the main connection's close does the last one.
class WalCheckpointer {
public:
    // Opens its connection to file; running() is false when that failed.
    explicit WalCheckpointer(const std::filesystem::path& file);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    bool running() const { return thread_.joinable(); }
    // Asks for a checkpoint soon; returns at once.
    void request();
    // Checkpoints completed so far (for tests and benchmarks).
    int completed() const;

private:
    void loop();

    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stopping_ = false;
    int completed_ = 0;
    std::thread thread_;
};

} // namespace engine
