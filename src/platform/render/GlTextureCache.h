#pragma once
#include <cstdint>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/render/SurfaceTileCache.h"
#include "platform/render/TextureStore.h"

namespace engine {

/// GL textures mirroring a TextureStore; an image is (re)uploaded when first used or when its
/// version changed. Id 0 and unknown ids give a 1x1 white texture. Also holds the array of
/// procedural surface tiles the lit shader samples, one layer per pattern kind.
class GlTextureCache {
 public:
  explicit GlTextureCache(const TextureStore& store);
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  /// Binds the texture of `id` to texture unit 0.
  void bind(uint32_t id);
  /// Binds the surface tiles (layer = pattern kind - 1) to `unit`, painting and uploading
  /// them, with mipmaps, on first use.
  void bindSurfaceTiles(GLenum unit);
  bool surfaceTilesUploaded() const { return surfaceTiles_ != 0; }
  /// Where painted tiles are kept between runs (empty: nowhere).
  void setTileCacheDirectory(const std::filesystem::path& dir) { tileCache_ = SurfaceTileCache(dir); }

 private:
  struct Entry {
    GLuint texture = 0;
    uint64_t version = 0;
  };
  void upload(Entry& e, const TextureImage& img);
  void uploadSurfaceTiles();

  const TextureStore& store_;
  GLuint white_ = 0;
  GLuint surfaceTiles_ = 0;
  SurfaceTileCache tileCache_{{}};
  std::unordered_map<uint32_t, Entry> textures_;
};

}  // namespace engine
