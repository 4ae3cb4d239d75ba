/*
 * Mirrors store images as GL textures and builds one array texture of procedural tiles. On each
 * bind the version recorded in the entry is compared with the store's image, and upload runs only
 * when they differ. Upload reuses the entry's texture name and leaves it bound, so a caller binds
 * either by uploading or directly. The tiles are painted on workers, but GL calls stay on the
 * calling thread, which must have the context current, also at destruction.
 */
#include "platform/render/GlTextureCache.h"

#include <future>
#include <vector>

#include "platform/core/WorkerLaunch.h"
#include "platform/render/ProceduralTexture.h"

namespace engine {

GlTextureCache::GlTextureCache(const TextureStore& store) : store_(store) {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
  glDeleteTextures(1, &white_);
  if (surfaceTiles_) glDeleteTextures(1, &surfaceTiles_);
  for (auto& [id, e] : textures_) glDeleteTextures(1, &e.texture);
}

void GlTextureCache::upload(Entry& e, const TextureImage& img) {
  if (!e.texture) glGenTextures(1, &e.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture);
  // Rows are tightly packed. With GL's default alignment of 4, a one-channel image 5 pixels wide
  // would be read as 8 bytes per row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  bool coverage = img.channels == 1;
  size_t expected = static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * (coverage ? 1u : 4u);
  // A 4x2 RGBA image needs 32 bytes; with fewer, null is passed and GL allocates storage without
  // reading past the buffer.
  const void* pixels = img.pixels.size() >= expected ? img.pixels.data() : nullptr;
  // Coverage textures (the glyph atlas) read as white with the coverage as alpha.
#ifdef __EMSCRIPTEN__
  // WebGL 2 has no texture swizzle: the white is stored.
  std::vector<unsigned char> whiteWithAlpha;
  if (coverage && pixels) {
    whiteWithAlpha.assign(expected * 4, 255);
    for (size_t i = 0; i < expected; ++i) whiteWithAlpha[i * 4 + 3] = img.pixels[i];
    pixels = whiteWithAlpha.data();
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
#else
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, img.width, img.height, 0, coverage ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, pixels);
  if (coverage) {
    // Red, green and blue read as one and alpha reads the stored red channel. The four swizzle
    // enums are consecutive, which the loop below relies on.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
  }
#endif
  // Clamping keeps linear filtering at the atlas border from blending in texels of the opposite
  // edge.
  GLint wrap = coverage ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Tiled images shrink through mipmaps so that far surfaces do not shimmer; the glyph atlas
  // is drawn at its own size.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, coverage ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (!coverage && pixels) glGenerateMipmap(GL_TEXTURE_2D);
  // Recorded even when no pixels were passed, so the next attempt waits for a new version.
  e.version = img.version;
}

void GlTextureCache::uploadSurfaceTiles() {
  const int size = ProceduralTexture::kSize, layers = kPatternKindCount - 1;
  glGenTextures(1, &surfaceTiles_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, surfaceTiles_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Null data only reserves storage for all layers; the loop below fills them one by one.
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, size, size, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Painting is pure CPU work on separate pixels: one worker per tile keeps the first frame short.
  std::vector<std::future<TextureImage>> tiles;
  for (int layer = 0; layer < layers; ++layer)
    tiles.push_back(std::async(kWorkerLaunch, [this, layer, size] {
      // Layer 0 holds pattern kind 1, layer 1 kind 2 and so on; kind 0 has no layer.
      return tileCache_.tile(static_cast<PatternKind>(layer + 1), size);
    }));
  for (int layer = 0; layer < layers; ++layer) {
    // Waits for this tile's worker. Taking the futures in layer order keeps each image with its
    // layer, whichever finishes first.
    TextureImage tile = tiles[static_cast<size_t>(layer)].get();
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE, tile.pixels.data());
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Trilinear: with one mip level per lookup the level steps slide along the ground as a band.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Must follow the last layer upload, since the smaller levels are computed from level 0.
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

void GlTextureCache::bindSurfaceTiles(GLenum unit) {
  glActiveTexture(unit);
  if (!surfaceTiles_)
    uploadSurfaceTiles();
  else
    glBindTexture(GL_TEXTURE_2D_ARRAY, surfaceTiles_);
  // Unit 0 is made active again so that later texture calls do not change the tile unit's binding.
  glActiveTexture(GL_TEXTURE0);
}

void GlTextureCache::bind(uint32_t id) {
  glActiveTexture(GL_TEXTURE0);
  const TextureImage* img = id ? store_.get(id) : nullptr;
  if (!img || img->width <= 0 || img->height <= 0) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return;
  }
  // A new id gets an entry with no texture and version 0; upload then creates the GL name.
  Entry& e = textures_[id];
  if (e.version != img->version)
    upload(e, *img);
  else
    glBindTexture(GL_TEXTURE_2D, e.texture);
}

}  // namespace engine
