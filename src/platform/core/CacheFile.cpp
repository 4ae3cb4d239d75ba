/*
 * Stores cached build products as files that end in an 8-byte hash of their contents. Hashing and
 * file access are separate steps: seal the bytes before writing them and unseal them after
 * reading, because neither the write nor the read looks at the hash.
 */
#include "platform/core/CacheFile.h"

#include <cstring>
#include <string_view>

#include "platform/core/ContentHash.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace engine {

bool writeCacheFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  return writeFileReplacing(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())).empty();
}

std::optional<std::vector<std::uint8_t>> readCacheFile(const std::filesystem::path& file) {
  FileRead read = readRegularFile(file, FileLimit::kCache);
  if (!read.bytes) {
    if (!read.missing) Log::warning("cache: " + file.string() + " " + read.error + "; built again");
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(read.bytes->begin(), read.bytes->end());
}

void sealCacheBytes(std::vector<std::uint8_t>& bytes) {
  ContentHash h;
  h.add(bytes.data(), bytes.size());
  const std::uint64_t v = h.value();
  const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
  bytes.insert(bytes.end(), p, p + sizeof v);
}

bool unsealCacheBytes(std::vector<std::uint8_t>& bytes) {
  // Tested first because the subtraction below would wrap around for fewer than 8 bytes; exactly 8
  // means an empty body.
  if (bytes.size() < sizeof(std::uint64_t)) return false;
  const std::size_t body = bytes.size() - sizeof(std::uint64_t);
  ContentHash h;
  h.add(bytes.data(), body);
  std::uint64_t stored = 0;
  // Copied out because the hash may start at any offset, aligned or not.
  std::memcpy(&stored, bytes.data() + body, sizeof stored);
  if (stored != h.value()) return false;
  bytes.resize(body);
  return true;
}

}  // namespace engine
