/*
 * Looks a key up in the map first and then in its file, and puts what it reads from disk into the
 * map, so that the next find() for that key skips the file.
 */
#include "platform/nav/NavMeshCache.h"

#include "platform/core/CacheFile.h"
#include "platform/core/Log.h"

namespace engine {

std::filesystem::path NavMeshCache::fileFor(const std::string& key) const {
  return dir_ / (key + ".navmesh");
}

std::shared_ptr<const NavMeshData> NavMeshCache::find(const std::string& key) {
  if (auto it = memory_.find(key); it != memory_.end()) return it->second;
  if (dir_.empty()) return nullptr;
  const auto bytes = readCacheFile(fileFor(key));
  if (!bytes) return nullptr;
  std::string problem;
  auto data = NavMeshData::deserialize(*bytes, key, &problem);
  if (!data) {
    // Built again and written over.
    if (!problem.empty()) Log::warning("cache: " + fileFor(key).string() + " " + problem + "; built again");
    return nullptr;
  }
  auto shared = std::make_shared<const NavMeshData>(std::move(*data));
  memory_[key] = shared;
  return shared;
}

bool NavMeshCache::store(const std::string& key, std::shared_ptr<const NavMeshData> data) {
  // Refused before the map is touched, so a null entry never hides a file in find().
  if (!data) return false;
  memory_[key] = data;
  // Without a directory, keeping the entry in memory counts as success.
  if (dir_.empty()) return true;
  return writeCacheFile(fileFor(key), data->serialize(key));
}

}  // namespace engine
