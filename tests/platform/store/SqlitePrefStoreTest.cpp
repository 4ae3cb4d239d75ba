/*
 * Exercises the preference store against real files in a temporary folder: ordinary use, damaged
 * or unreadable files, failing writes and processes killed in mid-session. Tests open a store
 * through the fixture, which gathers its log lines, then close it and look at the file through a
 * second store or a raw SQLite connection. Kills and resource limits are applied in forked
 * children, so the test process survives to inspect what they left. Closing before reopening
 * matters throughout, because a fresh store has to take its values from disk.
 */
#include "platform/store/SqlitePrefStore.h"
#include "platform/store/PrefsDatabase.h"
#include "platform/store/RawDb.h"
#include "platform/store/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

// Compared character for character with the text SQLite keeps in sqlite_master, so a change of
// spacing alone breaks the layout test. The value column has no declared type, so SQLite stores
// numbers and text as they are given.
const std::string kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
    "('int','float','string')), value NOT NULL)";

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    fs::path dataDir() const { return tmp.path() / "data"; }
    fs::path file() const { return dataDir() / "prefs.db"; }

    std::unique_ptr<SqlitePrefStore> open() { return open(dataDir()); }
    std::unique_ptr<SqlitePrefStore> open(const fs::path& dir) {
        // The callback holds the fixture's address, so a store opened here must be destroyed
        // before the fixture.
        return std::make_unique<SqlitePrefStore>(dir,
                                                 [this](const std::string& l) { log.push_back(l); });
    }

    // Files moved aside as damaged, by name.
    std::vector<fs::path> damagedFiles() const {
        std::vector<fs::path> out;
        // Throws if the data folder does not exist, so call it after something has created that
        // folder.
        for (const auto& e : fs::directory_iterator(dataDir()))
            if (e.path().filename().string().rfind("prefs.db.damaged-", 0) == 0)
                out.push_back(e.path());
        return out;
    }

    // Runs body in a child process and returns how it ended (as waitpid's status).
    static int inChild(const std::function<void()>& body) {
        // The child gets a copy of the fixture: lines it adds to log never reach the parent, and
        // its findings come back only through the exit status and the files.
        const pid_t pid = fork();
        if (pid == 0) {
            body();
            // Ends the child without unwinding into the test runner or running the fixture's
            // destructor, which belongs to the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    test::TempDir tmp;
    std::vector<std::string> log;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST_F(SqlitePrefStoreTest, ValuesSurviveReopenInTheDocumentedTable) {
    {
        auto s = open();
        EXPECT_TRUE(s->persistent());
        s->setInt("Cash", 1200);
        s->setFloat("TouchSens", 2.5f);
        s->setString("Mode", "Zombie");
        s->setString("Claimed0", "true");
        s->setInt("Gone", 1);
        s->deleteKey("Gone");
        // Reads back a value set in the same session: 1200 + 200 gives the 1400 expected after
        // reopening.
        s->setInt("Cash", s->getInt("Cash") + 200);
    }
    {
        auto s = open();
        EXPECT_EQ(s->getInt("Cash"), 1400);
        EXPECT_EQ(s->getFloat("TouchSens"), 2.5f);
        EXPECT_EQ(s->getString("Mode"), "Zombie");
        EXPECT_TRUE(s->hasKey("Claimed0"));
        EXPECT_FALSE(s->hasKey("Gone"));
    }
    {
        test::RawDb raw(file());
        EXPECT_EQ(raw.rows("SELECT sql FROM sqlite_master WHERE type = 'table'"),
                  (std::vector<std::vector<std::string>>{{kSchema}}));
        // typeof shows the storage class SQLite really used, so a number saved as text would fail
        // here even though its printed value looked right.
        EXPECT_EQ(raw.rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
                  (std::vector<std::vector<std::string>>{{"Cash", "int", "integer", "1400"},
                                                         {"Claimed0", "string", "text", "true"},
                                                         {"Mode", "string", "text", "Zombie"},
                                                         {"TouchSens", "float", "real", "2.5"}}));
    }
    // At rest the store is one file: the last connection folds the log back and removes it.
    EXPECT_FALSE(fs::exists(dataDir() / "prefs.db-journal"));
    EXPECT_FALSE(fs::exists(dataDir() / "prefs.db-wal"));

    // The temporary store is destroyed at the end of the statement, so the next line reads the
    // emptied table from a new connection.
    open()->deleteAll();
    EXPECT_FALSE(open()->hasKey("Cash"));
    EXPECT_THAT(log, SizeIs(0));
}

TEST_F(SqlitePrefStoreTest, MissingDataDirectoryIsCreated) {
    const fs::path deep = tmp.path() / "a" / "b" / "c";
    open(deep)->setInt("Gameon", 1);
    EXPECT_TRUE(fs::is_regular_file(deep / "prefs.db"));
    EXPECT_EQ(open(deep)->getInt("Gameon"), 1);
    EXPECT_THAT(log, SizeIs(0));
}

TEST_F(SqlitePrefStoreTest, SetIsKeptWhenTheProcessIsKilledRightAfterIt) {
    const int status = inChild([this] {
        SqlitePrefStore s(dataDir(), [](const std::string&) {});
        for (int i = 0; i < 30; ++i)
            s.setInt("totalKill", s.getInt("totalKill") + 1);
        s.setString("Tutorial", "Done");
        // SIGKILL cannot be caught, so the store's destructor never runs and the 30 increments
        // must already have been saved by the calls themselves.
        kill(getpid(), SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    auto s = open();
    EXPECT_EQ(s->getInt("totalKill"), 30);
    EXPECT_EQ(s->getString("Tutorial"), "Done");
    EXPECT_THAT(log, SizeIs(0));
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& file)> damage;
};

std::string garbage(std::size_t n) {
    std::string bytes(n, '\0');
    // A fixed formula keeps failures repeatable: the bytes begin 7, 138, 18 and repeat after 251.
    // The first byte is not the 'S' that opens a SQLite header.
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    return bytes;
}

const DamageCase kDamage[] = {
    {"garbage bytes", [](const fs::path& f) { writeFile(f, garbage(10000)); }},
    {"a database without the prefs table",
     [](const fs::path& f) { test::RawDb(f).exec("CREATE TABLE scores(name TEXT, points INT)"); }},
    {"a prefs table of another layout",
     [](const fs::path& f) {
         test::RawDb(f).exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                             "INSERT INTO prefs VALUES('Cash', 5)");
     }},
    {"corrupted pages",
     [](const fs::path& f) {
         {
             // The inner scope closes the connection before the file is read as plain bytes and
             // changed.
             test::RawDb raw(f);
             raw.exec(kSchema);
             // 400 rows of 200 characters come to at least 80,000 bytes, well beyond the three
             // 4096-byte blocks required below.
             raw.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                      " INSERT INTO prefs SELECT 'key' || i, 'string', printf('%.200c', 'x') FROM n");
         }
         std::string bytes = readFile(f);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Overwrites the second 4096-byte block and leaves the first, which holds the header, so
         // the file still looks like a database at its start.
         bytes.replace(4096, 4096, garbage(4096));
         writeFile(f, bytes);
     }},
};

TEST_F(SqlitePrefStoreTest, DamagedFileIsMovedAsideAndPlayGoesOnWithAnEmptyStore) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Each kind of damage starts in an empty folder, so the count of one file moved aside
        // belongs to this case alone.
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        c.damage(file());
        // Taken before the store opens, because the file moved aside must match these bytes
        // exactly.
        const std::string original = readFile(file());

        auto s = open();
        ASSERT_THAT(log, SizeIs(1));
        EXPECT_THAT(log[0], HasSubstr("damaged"));
        EXPECT_EQ(log[0].find('\n'), std::string::npos) << log[0];
        EXPECT_TRUE(s->persistent());
        EXPECT_FALSE(s->hasKey("Cash"));
        s->setInt("Cash", 77);

        const std::vector<fs::path> aside = damagedFiles();
        ASSERT_THAT(aside, SizeIs(1));
        EXPECT_TRUE(std::regex_match(aside[0].filename().string(),
                                     std::regex(R"(prefs\.db\.damaged-\d{8}T\d{6})")))
            << aside[0];
        EXPECT_THAT(log[0], HasSubstr(aside[0].string()));
        EXPECT_EQ(readFile(aside[0]), original);

        // Closing first makes the next open read 77 from the replacement file. The log still
        // holding one line then shows that this file was accepted without complaint.
        s.reset();
        EXPECT_EQ(open()->getInt("Cash"), 77);
        EXPECT_THAT(log, SizeIs(1));
    }
}

TEST_F(SqlitePrefStoreTest, UnusablePlaceFallsBackToMemory) {
    writeFile(tmp.path() / "plain-file", "x");
    // The first place is itself a regular file and the second lies beneath one, so neither can
    // become a folder, whatever rights the user has.
    const fs::path places[] = {tmp.path() / "plain-file", tmp.path() / "plain-file" / "data"};
    for (const fs::path& place : places) {
        SCOPED_TRACE(place);
        log.clear();
        auto s = open(place);
        ASSERT_THAT(log, SizeIs(1));
        EXPECT_THAT(log[0], HasSubstr("memory"));
        EXPECT_FALSE(s->persistent());
        s->setInt("Cash", 9);
        s->setString("Mode", "Sniper");
        s->deleteKey("Mode");
        EXPECT_EQ(s->getInt("Cash"), 9);
        EXPECT_FALSE(s->hasKey("Mode"));
        EXPECT_THAT(log, SizeIs(1));
    }
}

// A store that cannot be read says nothing about the progress in it: it is reported, played
// from memory and left exactly as it was, and it opens again once the obstacle is gone.
TEST_F(SqlitePrefStoreTest, UnreadableStoreIsLeftAsItIsAndPlayGoesOnFromMemory) {
    // These are the names SQLite uses for the rollback journal and the write-ahead log beside
    // prefs.db. A directory under either name cannot be opened as a file, while the database
    // itself stays intact.
    const std::pair<const char*, const char*> obstacles[] = {
        {"a stray journal directory", "prefs.db-journal"},
        {"a stray log directory", "prefs.db-wal"},
    };
    for (const auto& [name, stray] : obstacles) {
        SCOPED_TRACE(name);
        fs::remove_all(dataDir());
        // The temporary store closes here, so the bytes read next are those of a store at rest.
        open()->setInt("Unlock", 4);
        const std::string original = readFile(file());
        fs::create_directories(dataDir() / stray);
        log.clear();

        auto s = open();
        ASSERT_THAT(log, SizeIs(1));
        EXPECT_THAT(log[0], HasSubstr("memory"));
        EXPECT_THAT(log[0], Not(HasSubstr("damaged")));
        EXPECT_FALSE(s->persistent());
        s->setInt("Cash", 5);
        EXPECT_EQ(s->getInt("Cash"), 5);
        // The memory store is closed before the comparison, so a write to the file on closing
        // would be noticed too.
        s.reset();
        EXPECT_THAT(damagedFiles(), SizeIs(0));
        EXPECT_EQ(readFile(file()), original);

        fs::remove_all(dataDir() / stray);
        EXPECT_EQ(open()->getInt("Unlock"), 4);
    }
}

TEST_F(SqlitePrefStoreTest, AFolderInThePlaceOfTheStoreIsLeftAlone) {
    // The nested folder gives the test something to find afterwards: if the place had been cleared
    // or replaced, it would be gone.
    fs::create_directories(file() / "inside");
    auto s = open();
    ASSERT_THAT(log, SizeIs(1));
    EXPECT_THAT(log[0], HasSubstr("memory"));
    EXPECT_FALSE(s->persistent());
    EXPECT_TRUE(fs::is_directory(file() / "inside"));
    EXPECT_THAT(damagedFiles(), SizeIs(0));
}

TEST_F(SqlitePrefStoreTest, FailedWritesAreLoggedOncePerCauseAndHoldForTheSession) {
    // Saved by the parent before the limit applies, so there is an old value that the child's
    // failed delete must leave on disk.
    open()->setInt("Unlock", 3);
    // In a child whose file size limit leaves no room for the journal, every write fails the
    // way it does on a full disk. Exit codes name the first broken expectation.
    const int status = inChild([this] {
        std::vector<std::string> lines;
        SqlitePrefStore s(dataDir(), [&](const std::string& l) { lines.push_back(l); });
        // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write returns an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        // Set after the store has opened, so that opening succeeds and only later writes fail. The
        // limit belongs to the child process and does not touch the parent.
        setrlimit(RLIMIT_FSIZE, &none);
        s.setInt("Cash", 500);
        if (lines.size() != 1 || lines[0].find("'Cash'") == std::string::npos)
            _exit(10);
        if (s.getInt("Cash") != 500)
            _exit(11);
        // The same cause is said once, however many writes it fails (a level makes ~20).
        s.deleteKey("Unlock");
        for (int i = 0; i < 20; ++i)
            s.setInt("totalKill", i);
        // Memory follows the session despite the failures: Unlock is gone and the counter holds
        // 19, the last value of the loop. A single line still covers the delete and all twenty
        // sets.
        if (lines.size() != 1 || s.hasKey("Unlock") || s.getInt("totalKill") != 19)
            _exit(12);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // Back in the parent, the disk shows the state before the child: no Cash, and Unlock still 3.
    auto s = open();
    EXPECT_FALSE(s->hasKey("Cash"));
    EXPECT_EQ(s->getInt("Unlock"), 3);
    EXPECT_THAT(log, SizeIs(0));
}

TEST_F(SqlitePrefStoreTest, StoredValuesThatDoNotFitTheirKindReadAsAbsent) {
    fs::create_directories(dataDir());
    {
        test::RawDb raw(file());
        ASSERT_EQ(raw.exec(kSchema), "");
        // Three rows do not fit: 1099511627776 is 2^40, beyond a 32-bit int, 1e300 is beyond a
        // float, and 'three' is no number. Cash fits as it is, while the integer 5 reads as 5.0
        // and the integer 12 as the text "12".
        ASSERT_EQ(raw.exec("INSERT INTO prefs VALUES"
                           "('Level', 'int', 1099511627776), ('TouchSens', 'float', 1e300),"
                           "('Unlock', 'int', 'three'), ('Cash', 'int', 40),"
                           "('PlayerMove_Speed', 'float', 5), ('Mode', 'string', 12)"),
                  "");
    }
    auto s = open();
    ASSERT_THAT(log, SizeIs(1));
    EXPECT_THAT(log[0], HasSubstr("ignored 3"));
    EXPECT_FALSE(s->hasKey("Level"));
    EXPECT_FALSE(s->hasKey("TouchSens"));
    EXPECT_FALSE(s->hasKey("Unlock"));
    EXPECT_EQ(s->getInt("Cash"), 40);
    EXPECT_EQ(s->getFloat("PlayerMove_Speed"), 5.0f);
    EXPECT_EQ(s->getString("Mode"), "12");
    EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(SqlitePrefStoreTest, ReturnedWritesSurviveTheProcessBeingKilled) {
    // The child is killed the moment its last write returns: no close, no checkpoint.
    const int status = inChild([this] {
        SqlitePrefStore s(dataDir(), [](const std::string&) {});
        for (int i = 1; i <= 200; ++i)
            s.setInt("totalKill", i);
        s.setString("Mode", "Sniper");
        s.setFloat("TouchSens", 3.5f);
        s.deleteKey("Mode");
        // Raised while the store is still in scope, so no destructor closes the database.
        raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    // Must be checked before the store is reopened, since closing the last connection removes the
    // log.
    ASSERT_TRUE(fs::exists(dataDir() / "prefs.db-wal")); // the writes live in the log alone
    auto s = open();
    EXPECT_EQ(s->getInt("totalKill"), 200);
    EXPECT_EQ(s->getFloat("TouchSens"), 3.5f);
    EXPECT_FALSE(s->hasKey("Mode"));
    EXPECT_THAT(log, SizeIs(0));
    test::RawDb raw(file());
    EXPECT_EQ(raw.rows("PRAGMA journal_mode"), (std::vector<std::vector<std::string>>{{"wal"}}));
    EXPECT_EQ(raw.rows("PRAGMA quick_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
}

// A group of changes (a level's unlock and both its credits) is kept whole or not at all.
TEST_F(SqlitePrefStoreTest, AGroupOfChangesSurvivesAKillWholeOrNotAtAll) {
    // Cash is 100 before the group, so a kill inside it must bring back 100 and no Unlock, while a
    // kill after it gives 300 and Unlock. The 200 set in the nested group must not appear either
    // way.
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "killed after the group" : "killed inside the group");
        fs::remove_all(dataDir());
        const int status = inChild([this, closed] {
            SqlitePrefStore s(dataDir(), [](const std::string&) {});
            s.setInt("Cash", 100);
            s.beginChanges();
            s.setInt("Unlock", 1);
            s.beginChanges(); // nested: only the outermost end saves
            s.setInt("Cash", 200);
            s.endChanges();
            s.setInt("Cash", 300);
            if (closed)
                s.endChanges();
            raise(SIGKILL);
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        auto s = open();
        EXPECT_EQ(s->getInt("Cash"), closed ? 300 : 100);
        EXPECT_EQ(s->hasKey("Unlock"), closed);
    }
}

TEST_F(SqlitePrefStoreTest, TheLogIsFoldedBackOffTheWritingThread) {
    fs::create_directories(dataDir());
    // Works on the database layer directly, because the test needs its checkpoint counter.
    PrefsDatabase::Loaded loaded = PrefsDatabase::open(file());
    ASSERT_TRUE(loaded.db) << loaded.reason;
    // Enough commits to pass the log's checkpoint size several times over.
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(loaded.db->putInt("key" + std::to_string(i % 300), i), "");
    // The checkpoint runs on another thread, so the test polls for it. The deadline turns a
    // checkpoint that never comes into a failed expectation, not an endless wait.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (loaded.db->checkpointsDone() == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(loaded.db->checkpointsDone(), 0);
    // Closes this connection first, so the store opened next reads what was left on disk.
    loaded.db.reset();
    auto s = open();
    EXPECT_EQ(s->getInt("key299"), 2999);
    EXPECT_THAT(log, SizeIs(0));
}

} // namespace
} // namespace engine
