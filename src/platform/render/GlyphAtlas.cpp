/*
 * Rasterises glyphs on demand into one shared atlas image and measures text with the same font
 * data. A lookup in glyph goes to the map first; on a miss rasterise renders the bitmap, asks
 * place for a free spot and copies the coverage into the store's image. All sizes share one
 * FreeType face, whose active size is switched as needed. When place finds no room it only sets a
 * flag, and endFrame later empties the atlas.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/RegularFile.h"
#include "platform/render/Utf8.h"

namespace engine {

struct GlyphAtlas::Impl {
  std::string fontBytes;  // FreeType reads the face from here for as long as it lives
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int currentSize = 0;
  int atlasSize = 0;

  // The face goes before the library that owns it. The font bytes are a member, so they are
  // destroyed only after this body has run.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  // The face has one active size, so rasterise, kerning and metrics each call this before reading
  // from it.
  void setSize(int px) {
    if (currentSize == px) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    currentSize = px;
  }
};

namespace {
constexpr int kPadding = 1;
// The size fills the high 32 bits and the code point the low ones: 'A' (0x41) at 16 pixels gives
// 0x1000000041.
uint64_t glyphKey(char32_t cp, int px) { return (static_cast<uint64_t>(px) << 32) | cp; }
// FreeType's 26.6 fixed point has 64 units per pixel, so 96 becomes 1.5.
float fromFixed(FT_Pos v) { return static_cast<float>(v) / 64.0f; }
}  // namespace

GlyphAtlas::GlyphAtlas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlyphAtlas::~GlyphAtlas() = default;

std::unique_ptr<GlyphAtlas> GlyphAtlas::create(TextureStore& store, const std::string& fontPath,
                                               std::string* error, int atlasSize) {
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) {
    if (error) *error = "FreeType could not start";
    return nullptr;
  }
  FileRead read = readRegularFile(fontPath, FileLimit::kContent);
  if (!read.bytes) {
    if (error) *error = fontPath + " " + read.error;
    return nullptr;
  }
  // Moved into its final place before FreeType takes the pointer; Impl stays at one heap address
  // when its unique_ptr is moved on.
  impl->fontBytes = std::move(*read.bytes);
  if (FT_New_Memory_Face(impl->library, reinterpret_cast<const FT_Byte*>(impl->fontBytes.data()),
                         static_cast<FT_Long>(impl->fontBytes.size()), 0, &impl->face) != 0) {
    if (error) *error = fontPath + " is not a font FreeType can read";
    return nullptr;
  }
  impl->atlasSize = std::clamp(atlasSize, 64, 8192);
  std::unique_ptr<GlyphAtlas> atlas(new GlyphAtlas(std::move(impl)));
  TextureImage img;
  img.width = img.height = atlas->impl_->atlasSize;
  img.channels = 1;
  img.pixels.assign(static_cast<size_t>(img.width) * static_cast<size_t>(img.height), 0);
  atlas->store_ = &store;
  atlas->textureId_ = store.add(std::move(img));
  return atlas;
}

int GlyphAtlas::clampSize(int pixelSize) { return std::clamp(pixelSize, 1, 512); }

// The reference stays valid while other glyphs are added, as map nodes do not move, but ends when
// endFrame clears an overflowed atlas.
const Glyph& GlyphAtlas::glyph(char32_t codepoint, int pixelSize) {
  pixelSize = clampSize(pixelSize);
  uint64_t key = glyphKey(codepoint, pixelSize);
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) it = glyphs_.emplace(key, rasterise(codepoint, pixelSize)).first;
  return it->second;
}

Glyph GlyphAtlas::rasterise(char32_t codepoint, int pixelSize) {
  impl_->setSize(pixelSize);
  Glyph g;
  FT_UInt index = FT_Get_Char_Index(impl_->face, codepoint);
  if (FT_Load_Glyph(impl_->face, index, FT_LOAD_RENDER) != 0) return g;
  FT_GlyphSlot slot = impl_->face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  g.advance = fromFixed(slot->advance.x);
  // FreeType measures the top upwards from the baseline while glyph positions run down, so a top
  // of 12 becomes -12.
  g.offset = glm::vec2(static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top));
  int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  glm::ivec2 at;
  // A space or a glyph without room keeps its advance but has zero size, so layout still works.
  // That result is cached as well.
  if (w == 0 || h == 0 || !place(w, h, at)) return g;
  TextureImage* img = store_->edit(textureId_);
  for (int y = 0; y < h; ++y) {
    const unsigned char* src = bm.buffer + y * bm.pitch;
    std::copy(src, src + w, img->pixels.begin() + (at.y + y) * img->width + at.x);
  }
  store_->touch(textureId_);
  float s = static_cast<float>(impl_->atlasSize);
  g.size = glm::vec2(w, h);
  g.uv = glm::vec4(at.x / s, at.y / s, (at.x + w) / s, (at.y + h) / s);
  return g;
}

// Shelf packing: glyphs fill rows left to right; a new row starts below the tallest glyph.
bool GlyphAtlas::place(int w, int h, glm::ivec2& at) {
  int size = impl_->atlasSize;
  // In a 64-pixel atlas, glyphs 30 wide and 20 high land at x 1 and 32; the pen is then at 63, so
  // a third starts a new row at x 1, y 22.
  if (pen_.x + w + kPadding > size) {
    pen_ = {kPadding, pen_.y + shelfHeight_ + kPadding};
    shelfHeight_ = 0;
  }
  // The second test catches a glyph too wide for even an empty row, with padding on both sides.
  if (pen_.y + h + kPadding > size || w + 2 * kPadding > size) {
    overflowed_ = true;
    return false;
  }
  at = pen_;
  pen_.x += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

float GlyphAtlas::kerning(char32_t left, char32_t right, int pixelSize) {
  if (!FT_HAS_KERNING(impl_->face)) return 0.0f;
  impl_->setSize(clampSize(pixelSize));
  FT_Vector k{};
  FT_Get_Kerning(impl_->face, FT_Get_Char_Index(impl_->face, left), FT_Get_Char_Index(impl_->face, right),
                 FT_KERNING_DEFAULT, &k);
  return fromFixed(k.x);
}

FontMetrics GlyphAtlas::metrics(int pixelSize) {
  pixelSize = clampSize(pixelSize);
  auto it = metrics_.find(pixelSize);
  if (it != metrics_.end()) return it->second;
  impl_->setSize(pixelSize);
  const auto& m = impl_->face->size->metrics;
  FontMetrics fm{fromFixed(m.ascender), -fromFixed(m.descender), fromFixed(m.height)};
  metrics_.emplace(pixelSize, fm);
  return fm;
}

// Uses glyph for the advances, so measuring also rasterises and can fill the atlas. Empty text is
// zero wide and one line high.
glm::vec2 GlyphAtlas::measure(std::string_view utf8, int pixelSize) {
  std::u32string text = decodeUtf8(utf8);
  FontMetrics fm = metrics(pixelSize);
  float widest = 0.0f, line = 0.0f;
  int lines = 1;
  char32_t prev = 0;
  for (char32_t c : text) {
    if (c == U'\n') {
      widest = std::max(widest, line);
      line = 0.0f;
      // No kerning is applied across a line break.
      prev = 0;
      ++lines;
      continue;
    }
    if (prev) line += kerning(prev, c, pixelSize);
    line += glyph(c, pixelSize).advance;
    prev = c;
  }
  widest = std::max(widest, line);
  return {widest, fm.lineHeight * static_cast<float>(lines)};
}

// Waiting until the frame ends keeps the UVs already handed out pointing at their pixels. Font
// metrics do not depend on the atlas and are kept.
void GlyphAtlas::endFrame() {
  if (!overflowed_) return;
  glyphs_.clear();
  pen_ = {kPadding, kPadding};
  shelfHeight_ = 0;
  overflowed_ = false;
  if (TextureImage* img = store_->edit(textureId_)) std::fill(img->pixels.begin(), img->pixels.end(), 0);
  store_->touch(textureId_);
}

}  // namespace engine
