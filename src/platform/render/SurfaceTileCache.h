#pragma once
// Painted surface tiles kept on disk, so a start paints them once rather than every time.
#include <filesystem>
#include <optional>

#include "platform/render/ProceduralTexture.h"
#include "platform/render/TextureStore.h"

namespace engine {

/// One file per tile, named by a hash of what the painting depends on (the kind, the size and
/// the painter's own source, hashed when the build is configured), sealed with a content hash.
/// A damaged, cut or foreign file is not trusted: the tile is painted again and written over.
/// An empty folder keeps nothing.
class SurfaceTileCache {
 public:
  explicit SurfaceTileCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

  /// The tile from the cache, else painted (and stored when a folder is set).
  TextureImage tile(PatternKind kind, int size) const;
  std::optional<TextureImage> find(PatternKind kind, int size) const;
  bool store(PatternKind kind, const TextureImage& tile) const;
  std::filesystem::path fileFor(PatternKind kind, int size) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace engine
