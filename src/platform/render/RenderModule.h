#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/render/FrameDesc.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/RenderComponent.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureStore.h"

namespace engine {

class Camera;
class Engine;
class Window;

/// Draws the scene in the engine's render phase: gathers the enabled cameras, lights, mesh
/// renderers, lines, particles, sprites and outlines into a frame description and hands it to
/// the GL renderer. Without a window (headless) nothing is drawn and no GL is touched; the
/// components keep working.
class RenderModule : public EngineModule {
 public:
  /// Draws screen-space things (the UI) into the overlay each frame.
  using OverlayDrawer = std::function<void(DrawList2D& overlay, const glm::ivec2& screenSize)>;

  explicit RenderModule(Engine& engine);
  ~RenderModule() override;
  /// The module of the current engine, created on first use.
  static RenderModule& current();

  /// Draws into `window` from the next render phase on (GL resources are made then); null
  /// goes back to drawing nothing. The window must outlive the module or be detached first.
  void attachWindow(Window* window);
  Window* window() const { return window_; }

  void renderStep() override;
  void endFrame() override;

  /// Writes the frame drawn last (call before the window presents it) as PNG; false, with a
  /// log line, when no frame was drawn or the file cannot be written.
  bool writeScreenshot(const std::string& path);
  /// Shows the drawn frame.
  void present();

  /// Drawable size in pixels: the window's, or the headless size (1280x720 unless set).
  glm::ivec2 screenSize() const;
  /// Sets the screen size used without a window (tests lay out UI at several sizes).
  void setHeadlessScreenSize(const glm::ivec2& size) { headlessSize_ = size; }
  /// The first enabled camera tagged "MainCamera", or null.
  Camera* mainCamera() const;

  TextureStore& textures() { return textures_; }
  /// The UI font's atlas, opened on first use; null (logged once) when the font is missing.
  GlyphAtlas* glyphAtlas();
  /// Loads the UI font now, saying why not instead of logging it (the start-up's check).
  bool loadFont(std::string* error);
  /// Adds an overlay drawer; lower orders draw first. Returns a handle for removal.
  int addOverlayDrawer(int order, OverlayDrawer drawer);
  void removeOverlayDrawer(int handle);
  /// A debug line shown for `seconds` of game time (0: this frame only).
  void drawDebugLine(const Vec3& from, const Vec3& to, const Color& color = Color::red(), float seconds = 0.0f);

  /// Gathers the scene into `out`; works headless (tests inspect what would be drawn).
  void buildFrame(FrameDesc& out);
  /// Counters of the last drawn frame; zero when nothing was drawn.
  RenderStats stats() const { return renderer_ && drawnThisFrame_ ? renderer_->stats() : RenderStats{}; }

  /// A fresh seed for a particle emitter.
  uint32_t nextParticleSeed() { return ++particleSeed_; }

  // Component registration (RenderComponent::onEnable/onDisable).
  void attach(RenderComponent* c);
  void detach(RenderComponent* c);
  const std::vector<RenderComponent*>& components(RenderComponent::Kind kind) const {
    return lists_[static_cast<size_t>(kind)];
  }

 private:
  struct OverlayEntry {
    int handle;
    int order;
    OverlayDrawer draw;
  };
  struct TimedLine {
    DebugLine line;
    float until;
  };
  void ensureRenderer();
  void gatherMeshes(FrameDesc& out);
  void gatherEffects(FrameDesc& out);
  uint32_t resolveTexture(const std::string& path, const std::string& owner);

  Engine& engine_;
  Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool rendererFailed_ = false;
  bool drawnThisFrame_ = false;
  glm::ivec2 headlessSize_{1280, 720};
  TextureStore textures_;
  std::unique_ptr<GlyphAtlas> atlas_;
  bool atlasFailed_ = false;
  std::array<std::vector<RenderComponent*>, static_cast<size_t>(RenderComponent::Kind::Count)> lists_;
  std::vector<OverlayEntry> overlays_;
  int nextOverlay_ = 1;
  std::vector<TimedLine> debugLines_;
  FrameDesc frame_;
  uint32_t particleSeed_ = 0;
};

/// Facade over the current engine's screen.
namespace Screen {
int width();
int height();
}  // namespace Screen

}  // namespace engine
