#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/CameraMath.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/MaterialDesc.h"
#include "platform/render/MeshShape.h"
#include "platform/render/RenderEnvironment.h"

namespace engine {

enum class ClearFlags : uint8_t { Sky, SolidColour, DepthOnly, Nothing };

/// One camera of a frame. Cameras draw in ascending `depth`; a camera sees the items whose
/// layer bit is in `cullingMask`.
struct CameraView {
  glm::mat4 world{1.0f};
  Projection projection;  // aspect is taken from the viewport when drawn
  float depth = 0.0f;
  uint32_t cullingMask = 0xffffffffu;
  ClearFlags clear = ClearFlags::Sky;
  glm::vec4 background{0.19f, 0.3f, 0.47f, 1.0f};
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, w, h as fractions of the screen
};

enum class LightKind : uint8_t { Directional, Point };

struct LightDesc {
  LightKind kind = LightKind::Directional;
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // where the light travels
  glm::vec3 colour{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;
};

/// A primitive mesh to draw. `material` must outlive the frame's draw.
struct DrawItem {
  MeshShape shape;
  glm::mat4 world{1.0f};
  const MaterialDesc* material = nullptr;
  uint32_t texture = 0;  // TextureStore id of the material's image, 0 for none
  uint8_t layer = 0;
  bool outline = false;
  glm::vec4 outlineColour{1.0f, 0.8f, 0.1f, 1.0f};
  float outlineWidth = 0.03f;  // metres pushed out along the normals
};

/// A strip of connected segments drawn as camera-facing ribbons.
struct LineStrip {
  std::vector<glm::vec3> points;
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  glm::vec4 startColour{1.0f};
  glm::vec4 endColour{1.0f};
  bool additive = false;
  uint8_t layer = 0;
};

struct DebugLine {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  glm::vec4 colour{1.0f, 0.0f, 1.0f, 1.0f};
};

/// A camera-facing quad (particles, sprites). Texture 0 is a soft round spot.
struct Billboard {
  glm::vec3 position{0.0f};
  glm::vec2 size{1.0f};
  glm::vec4 colour{1.0f};
  float rotation = 0.0f;  // degrees about the view axis
  uint32_t texture = 0;
  bool additive = false;
  uint8_t layer = 0;
};

/// Everything the renderer needs for one frame; built anew each frame.
struct FrameDesc {
  std::vector<CameraView> cameras;
  std::vector<LightDesc> lights;
  std::vector<DrawItem> items;
  std::vector<LineStrip> lines;
  std::vector<DebugLine> debugLines;
  std::vector<Billboard> billboards;
  RenderEnvironment environment;
  /// Screen-space drawing on top of every camera.
  DrawList2D overlay;

  void clear();
};

}  // namespace engine
