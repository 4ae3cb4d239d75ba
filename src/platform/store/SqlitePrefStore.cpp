/*
 * Keeps preferences in an in-memory table and writes each change through to a SQLite file when one
 * could be opened. The constructor does all the loading through open; from then on reads use
 * values_ alone, while a change goes to values_ first and then, if db_ is set, to the file, with
 * the resulting error text handed to reportWrite. A null db_ is the sole mark of running without a
 * writable file, and each early return in open leaves it null.
 */
#include "platform/store/SqlitePrefStore.h"

#include "platform/store/DamagedFile.h"
#include "platform/store/PrefsDatabase.h"

#include <cstdio>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryOnly = "; preferences are kept in memory for this session";

std::string inQuotes(std::string_view key) {
    std::string out;
    out.reserve(key.size() + 2);
    out.append(1, '\'').append(key).append(1, '\'');
    return out;
}

// SQLite's reports (an integrity check above all) can run over several lines; the log gets one.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

} // namespace

void SqlitePrefStore::logToStderr(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
}

// An empty sink is swapped for logToStderr because calling an empty std::function throws. open may
// log, so it runs in the body, once file_ and sink_ are set.
SqlitePrefStore::SqlitePrefStore(const fs::path& dataDir, LogSink sink)
    : file_(dataDir / "prefs.db"), sink_(sink ? std::move(sink) : LogSink(logToStderr)) {
    open(dataDir);
}

void SqlitePrefStore::log(std::string line) { sink_(oneLine(std::move(line))); }

// Defined here because destroying db_ needs the complete PrefsDatabase type, which the header only
// forward-declares.
SqlitePrefStore::~SqlitePrefStore() = default;

void SqlitePrefStore::open(const fs::path& dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        log("prefs: cannot create " + dataDir.string() + " (" + ec.message() + ")" + kMemoryOnly);
        return;
    }

    // SQLite removes a write-ahead log as it closes a file it found damaged, and the log may
    // hold the last session: a copy is kept until the open has said whether it is needed.
    const fs::path wal = fs::path(file_.native() + "-wal");
    const fs::path keptLog = fs::path(file_.native() + "-wal.kept");
    // copy_file without an overwrite option fails when its target exists, so a copy left by an
    // earlier run has to go first.
    fs::remove(keptLog, ec);
    const bool logKept = fs::is_regular_file(wal, ec) && fs::copy_file(wal, keptLog, ec) && !ec;
    PrefsDatabase::Loaded loaded = PrefsDatabase::open(file_);
    if (logKept && loaded.failure != PrefsDatabase::Failure::Damaged)
        fs::remove(keptLog, ec);
    if (loaded.failure == PrefsDatabase::Failure::Unavailable) {
        log("prefs: cannot open " + file_.string() + " (" + loaded.reason + ")" + kMemoryOnly);
        return;
    }
    if (loaded.failure == PrefsDatabase::Failure::ReadOnly) {
        // The values are taken but db_ stays null, so later changes skip the file and persistent()
        // returns false.
        values_ = std::move(loaded.values);
        log("prefs: " + file_.string() +
            " is read-only; progress is read from it and changes hold for this session only");
        return;
    }
    if (loaded.failure == PrefsDatabase::Failure::Damaged) {
        const std::string damage = file_.string() + " is damaged (" + loaded.reason + ")";
        const fs::path aside = moveAsideDamaged(file_, std::time(nullptr), ec);
        if (logKept) {
            // A separate error code keeps ec as the result of the move, which is tested again
            // below.
            std::error_code keptEc;
            // SQLite looks for a write-ahead log under the database's full name plus "-wal", so
            // the copy takes the moved file's name to stay paired with it.
            if (!ec)
                fs::rename(keptLog, fs::path(aside.native() + "-wal"), keptEc);
            fs::remove(keptLog, keptEc);
        }
        if (ec) {
            log("prefs: " + damage + " and cannot be moved aside (" + ec.message() + ")" +
                kMemoryOnly);
            return;
        }
        loaded = PrefsDatabase::open(file_);
        // Stricter than the first open: here a read-only result also ends in memory-only running,
        // with values_ still empty.
        if (loaded.failure != PrefsDatabase::Failure::None) {
            log("prefs: " + damage + "; moved it to " + aside.string() +
                " but cannot create a fresh one (" + loaded.reason + ")" + kMemoryOnly);
            return;
        }
        log("prefs: " + damage + "; moved it to " + aside.string() +
            " and started an empty store");
    }

    values_ = std::move(loaded.values);
    db_ = std::move(loaded.db);
    if (loaded.skipped > 0)
        log("prefs: ignored " + std::to_string(loaded.skipped) +
            " stored value(s) that do not fit their kind, the first under key " +
            inQuotes(loaded.firstSkipped));
}

void SqlitePrefStore::reportWrite(const char* change, std::string_view key,
                                  const std::string& error) {
    // A full disk fails every write alike: said once per cause, and again after a success.
    if (error.empty() || error == lastWriteError_) {
        // An empty error means success and resets the memory of the last failure. The results
        // "full", "full", "", "full" in turn therefore log at the first and fourth calls.
        lastWriteError_ = error;
        return;
    }
    lastWriteError_ = error;
    // A null data pointer means the change has no key, as with the {} that deleteAll passes. An
    // empty but non-null key is still a key and is shown as ''.
    const std::string what = key.data() ? std::string(change) + " " + inQuotes(key) : change;
    log("prefs: could not " + what + " (" + error + "); changes hold for this session only");
}

int SqlitePrefStore::getInt(std::string_view key, int def) { return values_.getInt(key, def); }

float SqlitePrefStore::getFloat(std::string_view key, float def) {
    return values_.getFloat(key, def);
}

std::string SqlitePrefStore::getString(std::string_view key, std::string_view def) {
    return values_.getString(key, def);
}

void SqlitePrefStore::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
    if (db_)
        reportWrite("save", key, db_->putInt(key, value));
}

void SqlitePrefStore::setFloat(std::string_view key, float value) {
    values_.setFloat(key, value);
    if (db_)
        reportWrite("save", key, db_->putFloat(key, value));
}

void SqlitePrefStore::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    if (db_)
        reportWrite("save", key, db_->putString(key, value));
}

bool SqlitePrefStore::hasKey(std::string_view key) { return values_.hasKey(key); }

void SqlitePrefStore::deleteKey(std::string_view key) {
    values_.deleteKey(key);
    if (db_)
        reportWrite("delete", key, db_->erase(key));
}

void SqlitePrefStore::deleteAll() {
    values_.deleteAll();
    if (db_)
        reportWrite("delete every key", {}, db_->eraseAll());
}

void SqlitePrefStore::beginChanges() {
    // Groups nest by depth: begin, begin, end, end takes the count 1, 2, 1, 0, calling
    // db_->begin() at the first step and db_->commit() at the last. The count is raised before db_
    // is tested, so it stays balanced without a file.
    if (openChanges_++ == 0 && db_)
        reportWrite("begin a group of changes", {}, db_->begin());
}

void SqlitePrefStore::endChanges() {
    // An end without a begin stops at the zero test, before the decrement, so the depth cannot go
    // negative.
    if (openChanges_ == 0 || --openChanges_ > 0 || !db_)
        return;
    reportWrite("save a group of changes", {}, db_->commit());
}

} // namespace engine
