/*
 * Collects what the scene wants drawn and passes it to the renderer once per frame. Components
 * join and leave lists, one per kind, as they are enabled and disabled; renderStep turns those
 * lists, the debug lines and the overlay drawers into one frame description and has it drawn. The
 * renderer is made on the first step that has a usable window. drawnThisFrame_ then tells
 * writeScreenshot and present whether there is a picture, and a screenshot must be taken between
 * renderStep and present because it reads the back buffer.
 */
#include "platform/render/RenderModule.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteBillboard.h"
#include "platform/render/Window.h"

namespace engine {

using Kind = RenderComponent::Kind;

// The module is remembered until disabling, so the component leaves the same lists it joined even
// if another engine has become current since.
void RenderComponent::onEnable() {
  module_ = &RenderModule::current();
  module_->attach(this);
}

void RenderComponent::onDisable() {
  if (module_) module_->detach(this);
  module_ = nullptr;
}

RenderModule::RenderModule(Engine& engine) : engine_(engine) {}

RenderModule::~RenderModule() {
  // Components may outlive the module; with their pointer cleared, a later onDisable does not call
  // into a destroyed module.
  for (auto& list : lists_)
    for (RenderComponent* c : list) c->detachFromModule();
  // textures_ is declared after renderer_ and would by default be destroyed first; the reset lets
  // the renderer go while the store it was built on still exists.
  renderer_.reset();
}

RenderModule& RenderModule::current() { return Engine::current().module<RenderModule>(); }

void RenderModule::attach(RenderComponent* c) {
  auto& list = lists_[static_cast<size_t>(c->kind())];
  // A component attached twice is listed once, so it is not drawn twice.
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void RenderModule::detach(RenderComponent* c) {
  auto& list = lists_[static_cast<size_t>(c->kind())];
  // The others keep their order, which matters where the first entry wins, as in mainCamera and
  // the render settings.
  list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

// Another window means another renderer, while attaching the same one again keeps it. Either way
// the failure flag is cleared, so ensureRenderer may try once more.
void RenderModule::attachWindow(Window* window) {
  if (window != window_) renderer_.reset();
  window_ = window;
  rendererFailed_ = false;
}

glm::ivec2 RenderModule::screenSize() const { return window_ ? window_->drawableSize() : headlessSize_; }

Camera* RenderModule::mainCamera() const {
  // The list is in order of enabling: a camera switched off and on again moves to the back.
  for (RenderComponent* c : components(Kind::Camera))
    if (c->compareTag("MainCamera")) return static_cast<Camera*>(c);
  return nullptr;
}

bool RenderModule::loadFont(std::string* error) {
  if (atlas_) return true;
  const std::filesystem::path& font = engine_.config().fontFile;
  atlas_ = GlyphAtlas::create(textures_, font.empty() ? GF_FONT_PATH : font.string(), error);
  // Remembered so that glyphAtlas does not retry and log on each call; a direct call to loadFont
  // still tries again.
  atlasFailed_ = !atlas_;
  return atlas_ != nullptr;
}

GlyphAtlas* RenderModule::glyphAtlas() {
  if (!atlas_ && !atlasFailed_) {
    std::string error;
    if (!loadFont(&error)) engine_.log().write(LogLevel::Error, "text: " + error);
  }
  return atlas_.get();
}

int RenderModule::addOverlayDrawer(int order, OverlayDrawer drawer) {
  int handle = nextOverlay_++;
  overlays_.push_back({handle, order, std::move(drawer)});
  // Stable, so drawers of equal order draw in the order they were added.
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  return handle;
}

void RenderModule::removeOverlayDrawer(int handle) {
  std::erase_if(overlays_, [&](const OverlayEntry& e) { return e.handle == handle; });
}

void RenderModule::drawDebugLine(const Vec3& from, const Vec3& to, const Color& color, float seconds) {
  // Negative durations count as 0. A line added at time 10 for 0 seconds gets until = 10; endFrame
  // removes it at time 10, after renderStep has had its chance to draw it.
  debugLines_.push_back({{from, to, color.vec()}, engine_.clock().time() + std::max(seconds, 0.0f)});
}

// Returns 0 on failure, which the renderer draws as untextured; the owner's name goes into the
// warning so the bad path can be found.
uint32_t RenderModule::resolveTexture(const std::string& path, const std::string& owner) {
  std::string error;
  uint32_t id = textures_.load(engine_.assets().resolve(path).string(), &error);
  if (!id) engine_.log().write(LogLevel::Warning, owner + ": " + error);
  return id;
}

void RenderModule::gatherMeshes(FrameDesc& out) {
  std::unordered_map<const MeshRenderer*, const Outline*> outlined;
  // emplace keeps the first entry, so a mesh renderer below two outlines takes the one enabled
  // earlier.
  for (RenderComponent* c : components(Kind::Outline))
    for (MeshRenderer* mr : c->gameObject()->getComponentsInChildren<MeshRenderer>())
      outlined.emplace(mr, static_cast<const Outline*>(c));
  for (RenderComponent* c : components(Kind::MeshRenderer)) {
    auto* mr = static_cast<MeshRenderer*>(c);
    DrawItem d;
    d.shape = mr->shape();
    d.world = mr->transform()->localToWorldMatrix();
    // Culling masks have 32 bits, so the layer is wrapped into 0 to 31: layer 33 becomes 1.
    d.layer = static_cast<uint8_t>(mr->gameObject()->layer() & 31);
    if (Material* m = mr->drawnMaterial()) {
      d.material = &m->desc();
      if (!m->textureResolved && !m->desc().texture.empty())
        m->textureId = resolveTexture(m->desc().texture, "material " + m->name());
      // Set after a failure or an empty path too, so a missing image is looked up and reported
      // once, not every frame.
      m->textureResolved = true;
      d.texture = m->textureId;
    }
    if (auto it = outlined.find(mr); it != outlined.end()) {
      d.outline = true;
      d.outlineColour = it->second->color.vec();
      d.outlineWidth = it->second->width;
    }
    out.items.push_back(d);
  }
}

void RenderModule::gatherEffects(FrameDesc& out) {
  for (RenderComponent* c : components(Kind::LineRenderer)) {
    auto* lr = static_cast<LineRenderer*>(c);
    // A ribbon needs two points to have a direction.
    if (lr->positionCount() >= 2) out.lines.push_back(lr->strip());
  }
  for (RenderComponent* c : components(Kind::ParticleSystem)) {
    auto* ps = static_cast<ParticleSystem*>(c);
    if (!ps->textureResolved && !ps->texture.empty()) ps->textureId = resolveTexture(ps->texture, "particles on " + ps->name());
    ps->textureResolved = true;
    ps->emitter().appendBillboards(out.billboards, static_cast<uint8_t>(c->gameObject()->layer() & 31), ps->textureId);
  }
  for (RenderComponent* c : components(Kind::SpriteBillboard)) {
    auto* s = static_cast<SpriteBillboard*>(c);
    if (!s->textureResolved && !s->texture.empty()) s->textureId = resolveTexture(s->texture, "sprite on " + s->name());
    s->textureResolved = true;
    Billboard b;
    b.position = s->transform()->position();
    Vec3 scale = s->transform()->lossyScale();
    // Only x and y scale a sprite: size 2 by 1 under a scale of (3, 2, 5) gives 6 by 2.
    b.size = s->size * Vec2(scale.x, scale.y);
    b.colour = s->color.vec();
    b.rotation = s->rotation;
    b.texture = s->textureId;
    b.additive = s->additive;
    b.layer = static_cast<uint8_t>(s->gameObject()->layer() & 31);
    out.billboards.push_back(b);
  }
  for (const auto& t : debugLines_) out.debugLines.push_back(t.line);
}

void RenderModule::buildFrame(FrameDesc& out) {
  out.clear();
  const auto& settings = components(Kind::RenderSettings);
  // With several settings components the one enabled first wins; with none the defaults apply.
  out.environment = settings.empty() ? RenderEnvironment{} : static_cast<RenderSettings*>(settings.front())->environment();
  for (RenderComponent* c : components(Kind::Camera)) out.cameras.push_back(static_cast<Camera*>(c)->view());
  for (RenderComponent* c : components(Kind::Light)) out.lights.push_back(static_cast<Light*>(c)->desc());
  gatherMeshes(out);
  gatherEffects(out);
  glm::ivec2 size = screenSize();
  for (const auto& o : overlays_) o.draw(out.overlay, size);
}

void RenderModule::ensureRenderer() {
  // A failed creation is not repeated each frame; attachWindow allows the next attempt.
  if (renderer_ || rendererFailed_ || !window_) return;
  std::string error;
  renderer_ = Renderer::create(window_->dialect(), textures_, &error, engine_.application().cacheDir);
  if (!renderer_) {
    rendererFailed_ = true;
    engine_.log().write(LogLevel::Error, "renderer: " + error);
  }
}

void RenderModule::renderStep() {
  // Cleared before the early returns, so a skipped frame leaves nothing to present or capture.
  drawnThisFrame_ = false;
  if (!window_ || window_->minimised()) return;
  ensureRenderer();
  if (!renderer_) return;
  buildFrame(frame_);
  renderer_->render(frame_, window_->drawableSize());
  drawnThisFrame_ = true;
  if (atlas_) atlas_->endFrame();
}

void RenderModule::endFrame() {
  float now = engine_.clock().time();
  std::erase_if(debugLines_, [&](const TimedLine& t) { return t.until <= now; });
}

bool RenderModule::writeScreenshot(const std::string& path) {
  if (!drawnThisFrame_ || !window_) {
    engine_.log().write(LogLevel::Error, "screenshot " + path + ": no frame was drawn (no window?)");
    return false;
  }
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A folder that cannot be made is not reported here; writing the file then fails and that
  // message is logged.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::string error;
  if (!Screenshot::writePng(path, Screenshot::readBackBuffer(window_->drawableSize()), &error)) {
    engine_.log().write(LogLevel::Error, "screenshot: " + error);
    return false;
  }
  return true;
}

void RenderModule::present() {
  // A frame that was not drawn is not swapped in, so the window keeps its last picture.
  if (window_ && drawnThisFrame_) window_->swap();
}

namespace Screen {
int width() { return RenderModule::current().screenSize().x; }
int height() { return RenderModule::current().screenSize().y; }
}  // namespace Screen

}  // namespace engine
