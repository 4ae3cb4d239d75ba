#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/TextureStore.h"

namespace engine {

/// One rasterised glyph. Positions are in pixels relative to the pen on the baseline, y down.
struct Glyph {
  glm::vec2 offset{0.0f};  // top-left of the bitmap from the pen position
  glm::vec2 size{0.0f};    // bitmap size in pixels
  float advance = 0.0f;
  glm::vec4 uv{0.0f};      // u0, v0, u1, v1 in the atlas
};

struct FontMetrics {
  float ascender = 0.0f;   // above the baseline, positive
  float descender = 0.0f;  // below the baseline, positive
  float lineHeight = 0.0f;
};

/// Glyphs of one font rasterised on demand by FreeType into a single-channel atlas texture
/// kept in a TextureStore. Works without GL, so text can be measured headless.
class GlyphAtlas {
 public:
  /// Opens `fontPath`; nullptr with `error` set when FreeType cannot read it.
  static std::unique_ptr<GlyphAtlas> create(TextureStore& store, const std::string& fontPath,
                                            std::string* error = nullptr, int atlasSize = 2048);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// The glyph of a code point at a pixel size (clamped to 1..512); a missing code point gives
  /// the font's replacement glyph.
  const Glyph& glyph(char32_t codepoint, int pixelSize);
  /// Extra advance between two neighbours.
  float kerning(char32_t left, char32_t right, int pixelSize);
  FontMetrics metrics(int pixelSize);
  /// Width of the widest line and the total height of UTF-8 text ('\n' breaks lines).
  glm::vec2 measure(std::string_view utf8, int pixelSize);
  /// Texture id of the atlas in the store.
  uint32_t textureId() const { return textureId_; }
  /// Call once per frame after drawing: an atlas that ran out of room this frame is emptied
  /// so that the next frame rasterises only what it uses.
  void endFrame();

 private:
  struct Impl;
  explicit GlyphAtlas(std::unique_ptr<Impl> impl);
  static int clampSize(int pixelSize);
  Glyph rasterise(char32_t codepoint, int pixelSize);
  bool place(int w, int h, glm::ivec2& at);

  std::unique_ptr<Impl> impl_;
  TextureStore* store_ = nullptr;
  uint32_t textureId_ = 0;
  std::map<uint64_t, Glyph> glyphs_;
  std::map<int, FontMetrics> metrics_;
  glm::ivec2 pen_{1, 1};
  int shelfHeight_ = 0;
  bool overflowed_ = false;
};

}  // namespace engine
