/*
 * Turns a built navmesh into a sealed byte string and back. serialize() appends each value through
 * Writer and seals the result; deserialize() unseals a copy, checks magic, version and key, then
 * reads the remaining fields through Reader. Both must handle the same fields in the same order,
 * and a change of layout needs a new kVersion, because the bytes do not describe themselves.
 */
#include "platform/nav/NavMeshData.h"

#include <cstring>

#include "platform/core/CacheFile.h"

namespace engine {

namespace {

constexpr std::uint32_t kMagic = 0x4e41564d;  // "NAVM"
constexpr std::uint32_t kVersion = 2;  // 2: the file names the key it was built for
constexpr std::uint32_t kMaxKeyBytes = 256;
// A tile blob larger than this is not something we built; treat the file as damaged.
constexpr std::uint32_t kMaxTileBytes = 64u << 20;
// Tested before the vectors are resized, so a bad link or tile count is turned down instead of
// causing a huge allocation.
constexpr std::uint32_t kMaxCount = 1u << 20;

class Writer {
 public:
  // Copies the value's raw memory, so T must be trivially copyable and the bytes follow the
  // machine's byte order.
  template <class T> void put(const T& v) {
    const std::size_t at = out.size();
    out.resize(at + sizeof v);
    std::memcpy(out.data() + at, &v, sizeof v);
  }
  void bytes(const std::vector<std::uint8_t>& b) { out.insert(out.end(), b.begin(), b.end()); }
  std::vector<std::uint8_t> out;
};

class Reader {
 public:
  Reader(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
  template <class T> bool get(T& v) {
    // pos_ never passes n_, so this subtraction cannot wrap, whereas adding the wanted size to
    // pos_ could.
    if (n_ - pos_ < sizeof v) return false;
    std::memcpy(&v, p_ + pos_, sizeof v);
    pos_ += sizeof v;
    return true;
  }
  bool bytes(std::vector<std::uint8_t>& b, std::size_t count) {
    if (n_ - pos_ < count) return false;
    b.assign(p_ + pos_, p_ + pos_ + count);
    pos_ += count;
    return true;
  }
  bool atEnd() const { return pos_ == n_; }

 private:
  const std::uint8_t* p_;
  std::size_t n_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::uint8_t> NavMeshData::serialize(const std::string& key) const {
  Writer w;
  w.put(kMagic);
  w.put(kVersion);
  w.put(static_cast<std::uint32_t>(key.size()));
  w.bytes(std::vector<std::uint8_t>(key.begin(), key.end()));
  for (float o : origin) w.put(o);
  w.put(tileWidth);
  w.put(maxTiles);
  w.put(maxPolys);
  // Written as one block: a field added to NavBuildSettings changes the file layout too.
  w.put(settings);
  w.put(static_cast<std::uint32_t>(links.size()));
  for (const auto& l : links) {
    w.put(l.start);
    w.put(l.end);
    w.put(l.radius);
    w.put(static_cast<std::uint8_t>(l.bidirectional));
    w.put(l.userId);
  }
  w.put(static_cast<std::uint32_t>(tiles.size()));
  for (const auto& t : tiles) {
    w.put(t.x);
    w.put(t.y);
    w.put(static_cast<std::uint32_t>(t.bytes.size()));
    w.bytes(t.bytes);
  }
  sealCacheBytes(w.out);
  // out is a member, not a local variable, so without the move it would be copied.
  return std::move(w.out);
}

std::optional<NavMeshData> NavMeshData::deserialize(const std::vector<std::uint8_t>& bytes, const std::string& key,
                                                    std::string* problem) {
  auto refuse = [problem](const char* why) -> std::optional<NavMeshData> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  std::vector<std::uint8_t> body = bytes;
  if (!unsealCacheBytes(body)) return refuse("is damaged");
  Reader r(body.data(), body.size());
  NavMeshData d;
  std::uint32_t magic = 0, version = 0, keySize = 0, nlinks = 0, ntiles = 0;
  if (!r.get(magic) || magic != kMagic) return refuse("is not a navmesh");
  if (!r.get(version) || version != kVersion) return std::nullopt;  // an older build's: quietly replaced
  std::vector<std::uint8_t> storedKey;
  if (!r.get(keySize) || keySize > kMaxKeyBytes || !r.bytes(storedKey, keySize)) return refuse("is damaged");
  // Sealed files prove they are whole, not whose they are: one copied under another scene's
  // name would change that scene's paths.
  if (std::string(storedKey.begin(), storedKey.end()) != key) return refuse("was built for another scene");
  for (float& o : d.origin)
    if (!r.get(o)) return std::nullopt;
  if (!r.get(d.tileWidth) || !r.get(d.maxTiles) || !r.get(d.maxPolys) || !r.get(d.settings))
    return std::nullopt;
  if (!r.get(nlinks) || nlinks > kMaxCount) return std::nullopt;
  d.links.resize(nlinks);
  for (auto& l : d.links) {
    std::uint8_t bidir = 0;
    if (!r.get(l.start) || !r.get(l.end) || !r.get(l.radius) || !r.get(bidir) || !r.get(l.userId))
      return std::nullopt;
    // Read as a byte and compared, because copying an arbitrary byte into a bool would be
    // undefined.
    l.bidirectional = bidir != 0;
  }
  if (!r.get(ntiles) || ntiles > kMaxCount) return std::nullopt;
  d.tiles.resize(ntiles);
  for (auto& t : d.tiles) {
    std::uint32_t size = 0;
    if (!r.get(t.x) || !r.get(t.y) || !r.get(size) || size > kMaxTileBytes) return std::nullopt;
    if (!r.bytes(t.bytes, size)) return std::nullopt;
  }
  // Leftover bytes mean the fields read were not the fields written, so the whole result is
  // dropped.
  if (!r.atEnd()) return std::nullopt;
  return d;
}

}  // namespace engine
