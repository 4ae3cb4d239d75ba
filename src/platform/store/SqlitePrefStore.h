#pragma once

#include "platform/store/MemoryPrefStore.h"
#include "platform/store/PrefStore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class PrefsDatabase;

// The player's store: <data-dir>/prefs.db. Every value is also held in memory, so reads never
// touch the disk and a value whose write failed still holds for the rest of the session.
// Nothing here throws or stops play: a damaged file is moved aside and replaced by an empty
// one, and when no file can be used at all the store runs on memory alone. Each of those
// events writes one line to the log sink.
class SqlitePrefStore : public PrefStore {
public:
    using LogSink = std::function<void(const std::string&)>;

    // Writes a line to standard error.
    static void logToStderr(const std::string& line);

    // Opens or creates prefs.db under dataDir (creating the directory if needed).
    explicit SqlitePrefStore(const std::filesystem::path& dataDir, LogSink sink = logToStderr);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int getInt(std::string_view key, int def = 0) override;
    float getFloat(std::string_view key, float def = 0.0f) override;
    std::string getString(std::string_view key, std::string_view def = "") override;
    // Each set, delete and deleteAll is on disk when it returns, or has logged why not.
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void beginChanges() override;
    void endChanges() override;

    // Whether changes reach a file (false once the store fell back to memory).
    bool persistent() const { return db_ != nullptr; }
    // The file this store keeps, whether or not it could be opened.
    const std::filesystem::path& file() const { return file_; }

private:
    void open(const std::filesystem::path& dataDir);
    void log(std::string line);
    void reportWrite(const char* change, std::string_view key, const std::string& error);
    std::string lastWriteError_;

    std::filesystem::path file_;
    LogSink sink_;
    MemoryPrefStore values_;
    std::unique_ptr<PrefsDatabase> db_;
    int openChanges_ = 0;
};

} // namespace engine
