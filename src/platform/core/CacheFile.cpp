/*
 * Stores byte blocks on disk and detects damage with a trailing hash. A writer seals the bytes
 * before writeCacheFile; a reader passes the result of readCacheFile to unsealCacheBytes, since
 * reading alone checks no content.
 */
#include "platform/core/CacheFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/ContentHash.h"

namespace engine {

bool writeCacheFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return false;
  auto tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      out.close();
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  // Renaming replaces an earlier file in one step, so readers see the old or the new content.
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> readCacheFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Adds eight bytes in the machine's own byte order, so 100 bytes become 108.
void sealCacheBytes(std::vector<std::uint8_t>& bytes) {
  ContentHash h;
  h.add(bytes.data(), bytes.size());
  const std::uint64_t v = h.value();
  const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
  bytes.insert(bytes.end(), p, p + sizeof v);
}

bool unsealCacheBytes(std::vector<std::uint8_t>& bytes) {
  // Shorter input has no room for a hash, and the subtraction below would wrap around.
  if (bytes.size() < sizeof(std::uint64_t)) return false;
  const std::size_t body = bytes.size() - sizeof(std::uint64_t);
  ContentHash h;
  h.add(bytes.data(), body);
  std::uint64_t stored = 0;
  // Copied out because the hash may sit at an unaligned address.
  std::memcpy(&stored, bytes.data() + body, sizeof stored);
  if (stored != h.value()) return false;
  bytes.resize(body);
  return true;
}

}  // namespace engine
