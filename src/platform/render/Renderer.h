#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/DrawBatcher.h"
#include "platform/render/FrameDesc.h"
#include "platform/render/GlProgram.h"
#include "platform/render/LightPicker.h"
#include "platform/render/LineGeometry.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/TextureStore.h"
#include "platform/render/Window.h"

namespace engine {

class GlMeshCache;
class GlTextureCache;

/// Counters of the last rendered frame.
struct RenderStats {
  int drawCalls = 0;        // the camera passes
  int shadowDrawCalls = 0;  // the key light's depth pass
  int instances = 0;
  int cameras = 0;
};

/// Forward OpenGL renderer: draws a FrameDesc (cameras by depth, each with its own culling
/// mask, field of view and clear; lit and unlit instanced meshes; outlines; ribbons and debug
/// lines; billboards; then the 2D overlay). Needs a current GL context for its whole life.
class Renderer {
 public:
  /// Compiles the shaders for `dialect`; nullptr with `error` set on failure. `cacheDir` (empty:
  /// none) keeps build products between runs: linked programs where the driver can hand them
  /// out, painted surface tiles.
  static std::unique_ptr<Renderer> create(GlDialect dialect, const TextureStore& textures,
                                          std::string* error = nullptr, const std::filesystem::path& cacheDir = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws `frame` into the default framebuffer of `drawableSize` pixels.
  void render(const FrameDesc& frame, const glm::ivec2& drawableSize);
  const RenderStats& stats() const { return stats_; }

 private:
  struct CameraState {
    glm::mat4 viewProj{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    uint32_t mask = 0xffffffffu;
  };
  struct BillboardInstance {
    glm::vec4 positionRotation;
    glm::vec2 size;
    glm::vec4 colour;
  };

  struct LightUniforms {
    GLint dirToLight[shaders::kMaxDirectionalLights] = {};
    GLint dirColour[shaders::kMaxDirectionalLights] = {};
    GLint pointPosRange[shaders::kMaxPointLights] = {};
    GLint pointColour[shaders::kMaxPointLights] = {};
  };

  explicit Renderer(const TextureStore& textures);
  bool init(GlDialect dialect, const std::filesystem::path& cacheDir, std::string& error);
  void resolveLightUniforms();
  void createBuffers();
  void drawCamera(const FrameDesc& frame, const CameraView& camera, const glm::ivec2& size);
  void clearCamera(const CameraView& camera, const glm::ivec4& viewport);
  void drawSky(const RenderEnvironment& env, const LightDesc* sun, const glm::mat4& inverseViewProj);
  void setMeshUniforms(const FrameDesc& frame, const CameraState& cam, bool shadowed);
  /// Renders the opaque batches into the key light's depth map, fitted around the camera.
  bool drawShadowMap(const LightDesc& key, const CameraState& cam);
  void createShadowMap();
  void drawMeshBatches(const std::vector<MeshBatch>& batches, bool stencilOnly = false);
  void drawOutlines(const glm::ivec4& viewport);
  void drawDecals();
  void drawRibbons(const FrameDesc& frame, const CameraState& cam);
  void drawDebugLines(const FrameDesc& frame, const CameraState& cam);
  void drawLineVertices(const std::vector<LineVertex>& vertices, GLenum mode, const CameraState& cam);
  void drawBillboards(const FrameDesc& frame, const CameraState& cam);
  void drawOverlay(const DrawList2D& overlay, const glm::ivec2& size);
  void setBlend(BlendMode mode);

  const TextureStore& store_;
  GlProgram meshProgram_, shadowProgram_, skyProgram_, lineProgram_, billboardProgram_, overlayProgram_;
  std::unique_ptr<GlMeshCache> meshes_;
  std::unique_ptr<GlTextureCache> textures_;
  GLuint instanceBuffer_ = 0, emptyVao_ = 0;
  GLuint lineVao_ = 0, lineBuffer_ = 0;
  GLuint billboardVao_ = 0, cornerBuffer_ = 0, billboardBuffer_ = 0;
  GLuint overlayVao_ = 0, overlayBuffer_ = 0;
  LightUniforms lightUniforms_;
  LightPicker lights_;
  GLuint shadowFbo_ = 0, shadowTexture_ = 0;
  glm::mat4 shadowMatrix_{1.0f};
  BatchList batches_;
  std::vector<LineVertex> lineScratch_;
  std::vector<BillboardInstance> billboardScratch_;
  RenderStats stats_;
  int framesRendered_ = 0;
};

}  // namespace engine
