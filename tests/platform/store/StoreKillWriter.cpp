// Helper of scripts/kill_store: a process that writes to the player's store until it is
// killed, and a check of what a killed one left behind.
//   store_kill_writer write DIR   sets "totalKill" to n+1, n+2, ... and "LastKill" to match,
//                                 printing "ack N" once both writes of N have returned
//   store_kill_writer check DIR   prints "totalKill N LastKill S" and exits 1 when the store
//                                 had to be repaired (any line the store logs means damage) or
//                                 fails SQLite's full integrity check
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <sqlite3.h>

#include "platform/store/SqlitePrefStore.h"

namespace {

int write(const char* dir) {
  engine::SqlitePrefStore store(dir, [](const std::string& line) {
    std::fprintf(stderr, "store: %s\n", line.c_str());
  });
  for (int n = store.getInt("totalKill") + 1;; ++n) {
    store.setInt("totalKill", n);
    store.setString("LastKill", "kill-" + std::to_string(n));
    // write(2) straight away: nothing buffered in this process survives a kill.
    const std::string ack = "ack " + std::to_string(n) + "\n";
    if (::write(STDOUT_FILENO, ack.data(), ack.size()) < 0) return 1;
  }
}

// The open's quick check skips index contents; after a kill the whole file is checked.
bool passesIntegrityCheck(const std::string& file) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  sqlite3_stmt* stmt = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
       sqlite3_step(stmt) == SQLITE_ROW &&
       std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok") == 0;
  if (!ok) std::fprintf(stderr, "integrity check failed: %s\n", db ? sqlite3_errmsg(db) : "cannot open");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return ok;
}

int check(const char* dir) {
  int problems = 0;
  engine::SqlitePrefStore store(dir, [&](const std::string& line) {
    std::fprintf(stderr, "store: %s\n", line.c_str());
    ++problems;
  });
  std::printf("totalKill %d LastKill %s\n", store.getInt("totalKill"), store.getString("LastKill").c_str());
  const bool sound = passesIntegrityCheck(std::string(dir) + "/prefs.db");
  return problems == 0 && store.persistent() && sound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "write") == 0) return write(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return check(argv[2]);
  std::fprintf(stderr, "usage: store_kill_writer write|check DIR\n");
  return 2;
}
