/*
 * Collects UI quads and text as plain triangles, along with commands that each cover a vertex
 * range of one texture. Text is laid out line by line and ends up as one textured quad per visible
 * glyph, so all drawing passes through the corner form of quad(). Submission order is kept, and
 * only neighbouring quads share a command.
 */
#include "platform/render/DrawList2D.h"

#include <algorithm>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/Utf8.h"

namespace engine {

void DrawList2D::beginRun(uint32_t texture) {
  // Must run before the quad's vertices are added, as a new command starts at the current vertex
  // count. Textures 5, 5, 0 give two commands: 12 vertices from 0, then 6 from 12.
  if (commands_.empty() || commands_.back().texture != texture)
    commands_.push_back({texture, static_cast<uint32_t>(vertices_.size()), 0});
}

void DrawList2D::quad(const glm::vec2& topLeft, const glm::vec2& size, const glm::vec4& colour,
                      uint32_t texture, const glm::vec4& uv) {
  glm::vec2 br = topLeft + size;
  const glm::vec2 corners[4] = {topLeft, {br.x, topLeft.y}, br, {topLeft.x, br.y}};
  const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  quad(corners, uvs, colour, texture);
}

void DrawList2D::quad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& colour,
                      uint32_t texture) {
  beginRun(texture);
  // Two triangles sharing the diagonal from corner 0 to corner 2; there is no index buffer, so
  // those corners are stored twice.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], uvs[i], colour});
  commands_.back().vertexCount += 6;
}

float DrawList2D::lineWidth(GlyphAtlas& atlas, const std::u32string& text, size_t from, int pixelSize) {
  float w = 0.0f;
  char32_t prev = 0;
  for (size_t i = from; i < text.size() && text[i] != U'\n'; ++i) {
    // Must add up the same kerning and advances as text(), or centred and right-aligned lines
    // would be misplaced.
    if (prev) w += atlas.kerning(prev, text[i], pixelSize);
    w += atlas.glyph(text[i], pixelSize).advance;
    prev = text[i];
  }
  return w;
}

glm::vec2 DrawList2D::text(GlyphAtlas& atlas, std::string_view utf8, const glm::vec2& baseline, int pixelSize,
                           const glm::vec4& colour, TextAlign align) {
  std::u32string s = decodeUtf8(utf8);
  FontMetrics fm = atlas.metrics(pixelSize);
  float shift = align == TextAlign::Left ? 0.0f : align == TextAlign::Centre ? 0.5f : 1.0f;
  glm::vec2 pen = baseline;
  float widest = 0.0f;
  int lines = 1;
  bool lineStart = true;
  char32_t prev = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (lineStart) {
      float w = lineWidth(atlas, s, i, pixelSize);
      widest = std::max(widest, w);
      // Each line is aligned by its own width: 100 pixels centred on x = 400 start at 350.
      pen.x = baseline.x - w * shift;
      lineStart = false;
    }
    char32_t c = s[i];
    if (c == U'\n') {
      pen.y += fm.lineHeight;
      ++lines;
      lineStart = true;
      // No kerning across a line break.
      prev = 0;
      continue;
    }
    if (prev) pen.x += atlas.kerning(prev, c, pixelSize);
    const Glyph& g = atlas.glyph(c, pixelSize);
    // Glyphs without width, such as spaces, only advance the pen. Quads snap to whole pixels while
    // the pen keeps its fraction, so rounding errors don't build up along the line.
    if (g.size.x > 0.0f) quad(glm::floor(pen + g.offset + 0.5f), g.size, colour, atlas.textureId(), g.uv);
    pen.x += g.advance;
    prev = c;
  }
  // The line count starts at 1, so empty text still reports one line height.
  return {widest, fm.lineHeight * static_cast<float>(lines)};
}

void DrawList2D::clear() {
  // Both lists go together, since commands index into the vertices.
  vertices_.clear();
  commands_.clear();
}

}  // namespace engine
