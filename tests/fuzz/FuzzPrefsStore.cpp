// The store's decoding of a prefs.db anyone can edit: any file opens (as it is, moved aside or from
// memory), every stored kind reads back within its type, and writes go on working.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/store/SqlitePrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path dir = fs::temp_directory_path() / ("gunfront-fuzz-store-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.db", std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<long>(size));
  engine::SqlitePrefStore store(dir, [](const std::string&) {});
  for (const char* key : {"Cash", "Unlock", "TouchSens", "Mode", "PlayerMove_Speed", "Tutorial"}) {
    (void)store.getInt(key, 3);
    (void)store.getFloat(key, 2.0f);
    (void)store.getString(key, "x");
    (void)store.hasKey(key);
  }
  store.setInt("Cash", 1);
  store.setFloat("TouchSens", 2.5f);
  store.setString("Mode", "Zombie");
  store.deleteKey("Unlock");
  return 0;
}
