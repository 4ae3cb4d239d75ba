// Helper of scripts/kill_store: a process that writes to the player's store until it is
// killed, and a check of what a killed one left behind.
//   store_kill_writer write DIR   sets "totalKill" to n+1, n+2, ... and "LastKill" to match,
//                                 printing "ack N" once both writes of N have returned
//   store_kill_writer check DIR   prints "totalKill N LastKill S" and exits 1 when the store
//                                 had to be repaired (any line the store logs means damage)
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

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

int check(const char* dir) {
  int problems = 0;
  engine::SqlitePrefStore store(dir, [&](const std::string& line) {
    std::fprintf(stderr, "store: %s\n", line.c_str());
    ++problems;
  });
  std::printf("totalKill %d LastKill %s\n", store.getInt("totalKill"), store.getString("LastKill").c_str());
  return problems == 0 && store.persistent() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "write") == 0) return write(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return check(argv[2]);
  std::fprintf(stderr, "usage: store_kill_writer write|check DIR\n");
  return 2;
}
