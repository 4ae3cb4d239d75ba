#include "platform/nav/NavMeshCache.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

std::filesystem::path NavMeshCache::fileFor(const std::string& key) const {
  return dir_ / (key + ".navmesh");
}

std::shared_ptr<const NavMeshData> NavMeshCache::find(const std::string& key) {
  if (auto it = memory_.find(key); it != memory_.end()) return it->second;
  if (dir_.empty()) return nullptr;
  std::ifstream in(fileFor(key), std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto data = NavMeshData::deserialize(bytes);
  if (!data) return nullptr;
  auto shared = std::make_shared<const NavMeshData>(std::move(*data));
  memory_[key] = shared;
  return shared;
}

bool NavMeshCache::store(const std::string& key, std::shared_ptr<const NavMeshData> data) {
  if (!data) return false;
  memory_[key] = data;
  if (dir_.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) return false;
  // Write beside the target and rename, so a crash never leaves a half-written cache file.
  const auto target = fileFor(key);
  auto tmp = target;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto bytes = data->serialize();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      out.close();
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::filesystem::rename(tmp, target, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
