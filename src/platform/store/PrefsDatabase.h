#pragma once

#include "platform/store/MemoryPrefStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One open prefs.db: the single table `prefs(key, kind, value)`, written one statement per
// change into a write-ahead log with synchronous=NORMAL: a change survives the process being
// killed once the call returns, without the call waiting on the disk.
class WalCheckpointer;

class PrefsDatabase {
public:
    enum class Failure {
        None,
        Damaged,     // read and found not a database, corrupted or the wrong tables: move it aside
        Unavailable, // cannot be read or written as it is (permissions, a stray journal
                     // directory, a disk error, a lock, no space): leave it untouched
        ReadOnly,    // sound and read, but not writable: play from its values, write nothing
    };

    struct Loaded {
        std::unique_ptr<PrefsDatabase> db; // set when failure is None
        Failure failure = Failure::None;
        std::string reason;                // why it failed
        MemoryPrefStore values;            // every stored value that fits its kind (also when
                                           // the file is read-only)
        int skipped = 0;                   // stored values that did not fit their kind
        std::string firstSkipped;          // the key of the first of them
    };

    // Opens file (creating an empty store if it does not exist), checks that it is a sound
    // store and reads every value.
    static Loaded open(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Each write returns an empty string once it survives a crash of the process, or the
    // reason it failed.
    std::string putInt(std::string_view key, int value);
    std::string putFloat(std::string_view key, float value);
    std::string putString(std::string_view key, std::string_view value);
    std::string erase(std::string_view key);
    std::string eraseAll();
    // A transaction around the writes in between; a commit that fails rolls them all back.
    std::string begin();
    std::string commit();
    // Checkpoints the background thread has completed.
    int checkpointsDone() const;

private:
    explicit PrefsDatabase(sqlite3* db);
    std::string prepareWrites();
    std::string run(sqlite3_stmt* stmt);
    std::string exec(const char* sql);
    std::string bindKey(sqlite3_stmt* stmt, std::string_view key, const char* kind);
    void startCheckpointer(const std::filesystem::path& file);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

} // namespace engine
