#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GlyphAtlas;

struct Vertex2D {
  glm::vec2 position{0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 colour{1.0f};
};

/// A run of triangles sharing one texture (0 = plain white).
struct DrawCommand2D {
  uint32_t texture = 0;
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
};

enum class TextAlign : uint8_t { Left, Centre, Right };

/// Screen-space drawing for the UI: coloured and textured quads and text, in pixels of the
/// drawable with the origin at the top-left and y down. Drawn in submission order, on top of
/// the 3D view; consecutive quads with the same texture merge into one draw.
class DrawList2D {
 public:
  /// Axis-aligned quad; `uv` is u0, v0, u1, v1 with v0 at the top edge.
  void quad(const glm::vec2& topLeft, const glm::vec2& size, const glm::vec4& colour, uint32_t texture = 0,
            const glm::vec4& uv = {0.0f, 0.0f, 1.0f, 1.0f});
  /// Any four corners (rotated rects, filled images), in order top-left, top-right,
  /// bottom-right, bottom-left.
  void quad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& colour,
            uint32_t texture = 0);
  /// Text with its first baseline at `baseline.y`; `baseline.x` is the left edge, centre or
  /// right edge by `align`. '\n' starts a new line. Returns the drawn size.
  glm::vec2 text(GlyphAtlas& atlas, std::string_view utf8, const glm::vec2& baseline, int pixelSize,
                 const glm::vec4& colour, TextAlign align = TextAlign::Left);

  void clear();
  bool empty() const { return vertices_.empty(); }
  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  const std::vector<DrawCommand2D>& commands() const { return commands_; }

 private:
  void beginRun(uint32_t texture);
  float lineWidth(GlyphAtlas& atlas, const std::u32string& text, size_t from, int pixelSize);

  std::vector<Vertex2D> vertices_;
  std::vector<DrawCommand2D> commands_;
};

}  // namespace engine
