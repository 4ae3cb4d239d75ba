#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/EngineModule.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiNavigator.h"

namespace engine {

class Canvas;
class Component;
class DrawList2D;
class Engine;
class RectTransform;
class UiDrawer;
class UiSprites;
struct PointerInput;

struct ToastMessage {
  std::string text;
  float shownAt = 0.0f;  // real time
  float seconds = 2.0f;
};

/// The UI of one engine: the canvases, layout on the current screen, hit testing, pointer
/// events to the controls, the selected object, toasts, and drawing through the renderer's
/// overlay. Headless it does everything but draw.
class UiModule : public EngineModule {
 public:
  explicit UiModule(Engine& engine);
  ~UiModule() override;
  static UiModule& current();
  /// The module of the engine that `component` lives in.
  static UiModule& of(const Component& component);
  static UiModule* find(const Component& component);

  void addCanvas(Canvas* canvas);
  void removeCanvas(Canvas* canvas);
  /// Enabled root canvases: screen-space ones by ascending sortOrder (then age), with
  /// world-space canvases first (they sit under the screen overlay).
  std::vector<Canvas*> sortedCanvases() const;
  /// Drawable size in pixels (the window's, or the renderer's headless size).
  Vec2 screenSize() const;
  /// Every visible UI object in drawing order.
  std::vector<UiNode> nodes() const;

  /// The topmost raycast target (an enabled graphic with raycastTarget, not under a group
  /// that lets rays through) under a drawable pixel on a screen-space canvas, or null.
  GameObject* raycast(const Vec2& screenPoint) const;
  /// Drawable-pixel corners of an object's rect: top-left, top-right, bottom-right,
  /// bottom-left; nullopt when it is not under a canvas or is behind the camera.
  std::optional<std::array<Vec2, 4>> screenCorners(const GameObject& object) const;
  /// Where a drawable pixel falls in a rect, as fractions (0,0 bottom-left, 1,1 top-right).
  std::optional<Vec2> screenToRectFraction(const RectTransform& rect, const Vec2& screenPoint) const;
  /// A movement in drawable pixels as canvas units (y up) of the object's canvas.
  Vec2 screenDeltaToCanvas(const GameObject& object, const Vec2& screenDelta) const;

  /// Reads this frame's pointer changes from the input module and delivers them.
  void beginFrame() override;
  void endFrame() override;
  // Pointer changes; ids as PointerInput (the mouse -1, fingers from 1).
  void pointerDown(int id, const Vec2& position);
  void pointerMove(int id, const Vec2& position);
  void pointerUp(int id, const Vec2& position);

  /// The object the player last pressed or clicked (a selectable), or null.
  GameObject* selectedGameObject() const { return selected_.get(); }
  void setSelectedGameObject(GameObject* object) { selected_.reset(object); }

  /// Shows a short message at the bottom of the screen for `seconds` of real time.
  void showToast(std::string text, float seconds);
  void clearToasts() { toasts_.clear(); }
  /// The pad's focus over the controls (see UiNavigator).
  UiNavigator& navigator() { return navigator_; }

  /// The toasts on screen now, oldest first.
  const std::vector<ToastMessage>& toasts() const { return toasts_; }

  /// Draws every canvas and the toasts; the renderer calls it through its overlay.
  void draw(DrawList2D& out, const glm::ivec2& screen);

 private:
  struct PointerState {
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    Ref<GameObject> pressed;  // takes down/up
    Ref<GameObject> clickable;
    Ref<GameObject> dragged;
  };
  PointerEvent eventFor(int id, const PointerState& s, const Vec2& delta) const;
  void deliver(const PointerInput& pointer);
  void selectIfInteractable(GameObject* object);
  const Camera* camera() const;
  /// False where an image with an alpha hit test is too transparent at the point.
  bool catchesAlpha(const UiNode& node, const Vec2& canvasPoint) const;

  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::unordered_map<int, PointerState> pointers_;
  Ref<GameObject> selected_;
  std::vector<ToastMessage> toasts_;
  std::unique_ptr<UiDrawer> drawer_;
  // Pictures read by the alpha hit test of images that ask for one.
  mutable std::unique_ptr<UiSprites> hitSprites_;
  UiNavigator navigator_{*this};
};

}  // namespace engine
