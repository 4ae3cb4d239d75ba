/*
 * Keeps painted RGBA tiles on disk so that a pattern is painted again only when no matching copy
 * can be read. A file holds a header, then the pixels, sealed as one block; reading unseals it
 * first and treats every mismatch as a miss.
 */
#include "platform/render/SurfaceTileCache.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/CacheFile.h"
#include "platform/core/ContentHash.h"

namespace engine {

namespace {

// Four 4-byte fields leave no padding, so the raw bytes can be hashed and compared with memcmp.
struct Header {
  std::uint32_t magic = 0x54534647;  // "GFST"
  std::uint32_t version = 1;
  std::int32_t kind = 0;
  std::int32_t size = 0;
};

Header headerFor(PatternKind kind, int size) {
  Header h;
  h.kind = static_cast<std::int32_t>(kind);
  h.size = size;
  return h;
}

// Widening before the multiply avoids int overflow; size 64 gives 64 * 64 * 4 = 16384 bytes.
std::size_t pixelBytes(int size) { return static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4u; }

}  // namespace

std::filesystem::path SurfaceTileCache::fileFor(PatternKind kind, int size) const {
  ContentHash h;
  h.addValue(headerFor(kind, size));
  // Hashing the recipe into the name makes a changed recipe miss the old files.
  const std::string recipe = GF_TILE_RECIPE;
  h.add(recipe.data(), recipe.size());
  return dir_ / (h.hex() + ".tile");
}

std::optional<TextureImage> SurfaceTileCache::find(PatternKind kind, int size) const {
  if (dir_.empty() || size <= 0) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes = readCacheFile(fileFor(kind, size));
  if (!bytes || !unsealCacheBytes(*bytes)) return std::nullopt;
  const Header expected = headerFor(kind, size);
  // The length is tested first, so memcmp never reads past a short file.
  if (bytes->size() != sizeof expected + pixelBytes(size) || std::memcmp(bytes->data(), &expected, sizeof expected) != 0)
    return std::nullopt;
  TextureImage tile;
  tile.width = tile.height = size;
  tile.channels = 4;
  tile.pixels.assign(bytes->begin() + sizeof expected, bytes->end());
  return tile;
}

bool SurfaceTileCache::store(PatternKind kind, const TextureImage& tile) const {
  if (dir_.empty() || tile.width != tile.height || tile.channels != 4 || tile.pixels.size() != pixelBytes(tile.width))
    return false;
  const Header header = headerFor(kind, tile.width);
  std::vector<std::uint8_t> out(sizeof header + tile.pixels.size());
  std::memcpy(out.data(), &header, sizeof header);
  std::memcpy(out.data() + sizeof header, tile.pixels.data(), tile.pixels.size());
  sealCacheBytes(out);
  return writeCacheFile(fileFor(kind, tile.width), out);
}

TextureImage SurfaceTileCache::tile(PatternKind kind, int size) const {
  if (std::optional<TextureImage> cached = find(kind, size)) return std::move(*cached);
  TextureImage painted = ProceduralTexture::generate(kind, size);
  // A failed write is ignored: the caller still gets the painted tile, and a later call paints it
  // again.
  store(kind, painted);
  return painted;
}

}  // namespace engine
