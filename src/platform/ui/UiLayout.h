#pragma once
// Where UI rects land: rect layout inside the canvas (canvas units, y up) and the mapping of
// canvas units to drawable pixels (origin top-left, y down).
#include <array>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>

#include "platform/core/Math.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;

/// The rect of one object: its local rect (origin at the pivot, y up) and the affine map
/// from local to canvas units.
struct RectPlacement {
  glm::mat3 toCanvas{1.0f};
  Vec2 min{0.0f};
  Vec2 size{0.0f};

  /// Canvas-space corners: bottom-left, bottom-right, top-right, top-left.
  std::array<Vec2, 4> canvasCorners() const;
  Vec2 toCanvasPoint(const Vec2& local) const;
  /// The local point of a canvas point; nullopt when the rect is squashed flat.
  std::optional<Vec2> toLocalPoint(const Vec2& canvasPoint) const;
  bool contains(const Vec2& canvasPoint) const;
};

/// The root rect of a canvas on a screen of `screen` pixels.
RectPlacement rootPlacement(const Canvas& canvas, const Vec2& screen);
/// A child's rect inside its parent's; an object without a RectTransform fills its parent.
RectPlacement childPlacement(const RectPlacement& parent, const GameObject& child);
/// The root canvas above (or on) `object`; null when it is not under one.
Canvas* rootCanvasOf(const GameObject& object);
/// Places `object` by walking down from its root canvas; nullopt when not under a canvas.
std::optional<RectPlacement> placeRect(const GameObject& object, const Vec2& screen);

/// Canvas units to drawable pixels. A screen-space canvas scales; a world-space canvas goes
/// through its Transform and the main camera.
class CanvasProjection {
 public:
  CanvasProjection(const Canvas& canvas, const Vec2& screen, const Camera* camera);
  bool screenSpace() const { return screenSpace_; }
  /// Drawable pixel of a canvas point; nullopt behind the camera or without one.
  std::optional<Vec2> toScreen(const Vec2& canvasPoint) const;
  /// Canvas point under a drawable pixel (screen space only).
  Vec2 toCanvas(const Vec2& screenPoint) const;
  /// Pixels per canvas unit (near the canvas origin for world space).
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  bool screenSpace_ = true;
  Vec2 screen_{0.0f};
  float scale_ = 1.0f;
  float pixelsPerUnit_ = 1.0f;
  Mat4 world_{1.0f};
  const Camera* camera_ = nullptr;
};

/// One visible UI object in drawing order (later is on top).
struct UiNode {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;
  RectPlacement place;
  GroupState group;
  int canvasIndex = 0;  // index into the canvases handed to collectUiNodes
};

/// Every active object under the given root canvases (already in drawing order), depth
/// first in sibling order.
std::vector<UiNode> collectUiNodes(const std::vector<Canvas*>& canvases, const Vec2& screen);

}  // namespace engine
