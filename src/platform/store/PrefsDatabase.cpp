#include "platform/store/PrefsDatabase.h"

#include "platform/core/NumberText.h"

#include <charconv>

#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Players and tools read this file directly, so the table stays exactly this.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
    "CHECK(kind IN ('int','float','string')), value NOT NULL)";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Pages the log grows to before the checkpointer is asked to fold it back (SQLite's default).
constexpr int kCheckpointPages = 1000;

constexpr const char* kColumns[] = {"key", "kind", "value"};

// A failure while opening: what it means for the file, and why.
struct Problem {
    PrefsDatabase::Failure failure = PrefsDatabase::Failure::None;
    std::string reason;
    explicit operator bool() const { return failure != PrefsDatabase::Failure::None; }
};

// Statements used only while opening.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Only a file SQLite has read and found malformed is damaged. Anything else (no permission, a
// stray journal directory, a disk error, a lock, a full disk) says nothing about the player's
// progress in it, so the file is left exactly as it is.
PrefsDatabase::Failure classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return PrefsDatabase::Failure::Damaged;
    default:
        return PrefsDatabase::Failure::Unavailable;
    }
}

Problem sqliteProblem(sqlite3* db, int rc) {
    return {classify(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

Problem damaged(std::string reason) { return {PrefsDatabase::Failure::Damaged, std::move(reason)}; }

std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

// Runs a statement that may return rows, calling onRow for each.
template <class OnRow>
Problem query(sqlite3* db, const std::string& sql, OnRow onRow) {
    Statement s;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK)
        return sqliteProblem(db, rc);
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW)
        if (Problem p = onRow(s.stmt))
            return p;
    return rc == SQLITE_DONE ? Problem{} : sqliteProblem(db, rc);
}

Problem checkIntegrity(sqlite3* db) {
    return query(db, "PRAGMA quick_check", [](sqlite3_stmt* s) {
        constexpr std::size_t kShown = 160; // its first findings say enough
        std::string verdict = columnText(s, 0);
        if (verdict == "ok")
            return Problem{};
        if (verdict.size() > kShown)
            verdict = verdict.substr(0, kShown) + "...";
        return damaged("integrity check failed: " + verdict);
    });
}

Problem setDurability(sqlite3* db) {
    // A write-ahead log with synchronous=NORMAL: a commit is one append to prefs.db-wal, which
    // the kernel keeps once the call returns, so a killed process loses nothing it was told was
    // saved and never waits on the disk. Only checkpoints sync, and they run on the
    // checkpointer's thread. A power cut can drop the last commits; it never corrupts the file.
    std::string mode;
    Problem p = query(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) {
        mode = columnText(s, 0);
        return Problem{};
    });
    if (p)
        return p;
    auto ignoreRows = [](sqlite3_stmt*) { return Problem{}; };
    if (sqlite3_stricmp(mode.c_str(), "wal") != 0) // a file system without shared memory
        return query(db, "PRAGMA synchronous=FULL", ignoreRows);
    if (Problem q = query(db, "PRAGMA synchronous=NORMAL", ignoreRows))
        return q;
    return Problem{};
}

// Any table that the reads and the upsert can use serves: the three columns by name, the key
// alone as its primary key, and no other column that a write would have to fill. Declared types
// do not matter to SQLite (a TEXT value column keeps numbers as text; decodeRow reads them).
Problem checkColumns(sqlite3* db) {
    bool seen[3] = {};
    int keyColumns = 0;
    bool keyIsPrimary = false;
    Problem p = query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
        const std::string name = columnText(s, 1);
        const int primaryKey = sqlite3_column_int(s, 5);
        if (primaryKey > 0)
            ++keyColumns;
        for (int i = 0; i < 3; ++i) {
            if (sqlite3_stricmp(name.c_str(), kColumns[i]) != 0)
                continue;
            seen[i] = true;
            if (i == 0)
                keyIsPrimary = primaryKey == 1;
            return Problem{};
        }
        const bool mustBeFilled =
            sqlite3_column_int(s, 3) != 0 && sqlite3_column_type(s, 4) == SQLITE_NULL;
        return mustBeFilled ? damaged("table prefs has an unexpected column " + name) : Problem{};
    });
    if (p)
        return p;
    for (int i = 0; i < 3; ++i)
        if (!seen[i])
            return damaged(std::string("table prefs lacks the column ") + kColumns[i]);
    if (!keyIsPrimary || keyColumns != 1)
        return damaged("table prefs is not keyed by its key column alone");
    return Problem{};
}

Problem ensureSchema(sqlite3* db) {
    long long entries = 0;
    bool hasTable = false;
    Problem p = query(db,
                      "SELECT count(*), coalesce(sum(type = 'table' AND name = 'prefs' COLLATE "
                      "NOCASE), 0) FROM sqlite_master",
                      [&](sqlite3_stmt* s) {
                          entries = sqlite3_column_int64(s, 0);
                          hasTable = sqlite3_column_int64(s, 1) > 0;
                          return Problem{};
                      });
    if (p)
        return p;
    if (entries == 0) {
        int rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? Problem{} : sqliteProblem(db, rc);
    }
    if (!hasTable)
        return damaged("no prefs table");
    return checkColumns(db);
}

// A number a TEXT column turned into text, read back only when the whole text is the number.
bool wholeText(const std::string& text, sqlite3_int64& out) { return engine::parseNumberText(text, out); }
bool numberText(const std::string& text, double& out) { return engine::parseNumberText(text, out); }

// Stored values come from a file anyone can edit: a value that does not fit its kind is
// treated as absent rather than converted out of range.
bool decodeRow(sqlite3_stmt* s, MemoryPrefStore& into) {
    if (sqlite3_column_type(s, 0) == SQLITE_NULL)
        return false;
    const std::string key = columnText(s, 0);
    const std::string kind = columnText(s, 1);
    const int type = sqlite3_column_type(s, 2);
    if (kind == "int") {
        sqlite3_int64 v = 0;
        if (type == SQLITE_INTEGER)
            v = sqlite3_column_int64(s, 2);
        else if (type != SQLITE_TEXT || !wholeText(columnText(s, 2), v))
            return false;
        if (v < INT_MIN || v > INT_MAX)
            return false;
        into.setInt(key, static_cast<int>(v));
        return true;
    }
    if (kind == "float") {
        double v = 0.0;
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
            v = sqlite3_column_double(s, 2);
        else if (type != SQLITE_TEXT || !numberText(columnText(s, 2), v))
            return false;
        if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
            return false;
        into.setFloat(key, static_cast<float>(v));
        return true;
    }
    if (kind == "string" && type != SQLITE_NULL) {
        into.setString(key, columnText(s, 2));
        return true;
    }
    return false;
}

Problem loadValues(sqlite3* db, PrefsDatabase::Loaded& out) {
    return query(db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* s) {
        if (!decodeRow(s, out.values) && out.skipped++ == 0)
            out.firstSkipped = columnText(s, 0);
        return Problem{};
    });
}

const char* nonNull(std::string_view text) { return text.data() ? text.data() : ""; }

} // namespace

PrefsDatabase::Loaded PrefsDatabase::open(const fs::path& file) {
    Loaded out;
    auto fail = [&](Problem p) {
        out.failure = p.failure;
        out.reason = std::move(p.reason);
        out.values = MemoryPrefStore();
        out.skipped = 0;
        out.firstSkipped.clear();
        return std::move(out);
    };

    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return fail({Failure::Unavailable, "not a regular file"});

    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
    if (rc != SQLITE_OK)
        return fail(sqliteProblem(raw, rc));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 1000);

    if (Problem p = checkIntegrity(raw))
        return fail(std::move(p));
    if (Problem p = ensureSchema(raw))
        return fail(std::move(p));
    if (Problem p = loadValues(raw, out))
        return fail(std::move(p));
    // SQLite falls back to reading a file it may not write; the progress in it still counts.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        out.failure = Failure::ReadOnly;
        out.reason = "read-only";
        return out;
    }
    // Only a file found sound is switched to the log: one moved aside stays as it was found.
    if (Problem p = setDurability(raw))
        return fail(std::move(p));
    if (std::string error = db->prepareWrites(); !error.empty())
        return fail({Failure::Unavailable, error});
    db->startCheckpointer(file);
    out.db = std::move(db);
    return out;
}

PrefsDatabase::PrefsDatabase(sqlite3* db) : db_(db) {}

PrefsDatabase::~PrefsDatabase() {
    checkpointer_.reset(); // before the last connection closes and folds the log back itself
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(eraseAll_);
    sqlite3_close_v2(db_);
}

std::string PrefsDatabase::prepareWrites() {
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kUpsert, &upsert_},
        {"DELETE FROM prefs WHERE key = ?1", &erase_},
        {"DELETE FROM prefs", &eraseAll_}};
    for (const auto& [sql, stmt] : statements)
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(db_);
    return {};
}

std::string PrefsDatabase::run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    std::string error = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db_));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return error;
}

std::string PrefsDatabase::bindKey(sqlite3_stmt* stmt, std::string_view key, const char* kind) {
    int rc = sqlite3_bind_text64(stmt, 1, nonNull(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc == SQLITE_OK && kind)
        rc = sqlite3_bind_text(stmt, 2, kind, -1, SQLITE_STATIC);
    if (rc == SQLITE_OK)
        return {};
    sqlite3_clear_bindings(stmt);
    return sqlite3_errstr(rc);
}

std::string PrefsDatabase::putInt(std::string_view key, int value) {
    if (std::string error = bindKey(upsert_, key, "int"); !error.empty())
        return error;
    sqlite3_bind_int(upsert_, 3, value);
    return run(upsert_);
}

std::string PrefsDatabase::putFloat(std::string_view key, float value) {
    if (std::string error = bindKey(upsert_, key, "float"); !error.empty())
        return error;
    sqlite3_bind_double(upsert_, 3, static_cast<double>(value));
    return run(upsert_);
}

std::string PrefsDatabase::putString(std::string_view key, std::string_view value) {
    if (std::string error = bindKey(upsert_, key, "string"); !error.empty())
        return error;
    const int rc =
        sqlite3_bind_text64(upsert_, 3, nonNull(value), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) {
        sqlite3_clear_bindings(upsert_);
        return sqlite3_errstr(rc);
    }
    return run(upsert_);
}

std::string PrefsDatabase::erase(std::string_view key) {
    if (std::string error = bindKey(erase_, key, nullptr); !error.empty())
        return error;
    return run(erase_);
}

std::string PrefsDatabase::eraseAll() { return run(eraseAll_); }

std::string PrefsDatabase::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? std::string()
                                                                           : std::string(sqlite3_errmsg(db_));
}

std::string PrefsDatabase::begin() { return exec("BEGIN IMMEDIATE"); }

std::string PrefsDatabase::commit() {
    std::string error = exec("COMMIT");
    if (!error.empty() && !sqlite3_get_autocommit(db_))
        exec("ROLLBACK");
    return error;
}

void PrefsDatabase::startCheckpointer(const fs::path& file) {
    Statement mode;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &mode.stmt, nullptr) != SQLITE_OK ||
        sqlite3_step(mode.stmt) != SQLITE_ROW || sqlite3_stricmp(columnText(mode.stmt, 0).c_str(), "wal") != 0)
        return;
    checkpointer_ = std::make_unique<WalCheckpointer>(file);
    if (!checkpointer_->running()) {
        checkpointer_.reset(); // SQLite's own checkpoints, in the committing call, then
        return;
    }
    sqlite3_wal_autocheckpoint(db_, 0);
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int pages) {
            if (pages >= kCheckpointPages)
                static_cast<PrefsDatabase*>(self)->checkpointer_->request();
            return SQLITE_OK;
        },
        this);
}

int PrefsDatabase::checkpointsDone() const { return checkpointer_ ? checkpointer_->completed() : 0; }

} // namespace engine
