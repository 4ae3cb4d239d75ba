#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/nav/NavMeshData.h"

namespace engine {

/// Built navmeshes keyed by the hash of their inputs: in memory for the life of the cache, and
/// on disk under `directory` when one is given. A damaged or foreign cache file is ignored.
class NavMeshCache {
 public:
  NavMeshCache() = default;
  explicit NavMeshCache(std::filesystem::path directory) : dir_(std::move(directory)) {}

  /// The data stored under `key`, from memory or disk; null when neither has it.
  std::shared_ptr<const NavMeshData> find(const std::string& key);
  /// Keeps `data` under `key` in memory and, with a directory, on disk (written atomically).
  /// False when the disk copy could not be written; the memory copy is kept either way.
  bool store(const std::string& key, std::shared_ptr<const NavMeshData> data);
  /// Forgets the in-memory entries; disk files stay.
  void clearMemory() { memory_.clear(); }

  const std::filesystem::path& directory() const { return dir_; }
  /// The file a key is kept in (only meaningful with a directory).
  std::filesystem::path fileFor(const std::string& key) const;

 private:
  std::filesystem::path dir_;
  std::map<std::string, std::shared_ptr<const NavMeshData>> memory_;
};

}  // namespace engine
