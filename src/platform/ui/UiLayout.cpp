/*
 * Computes where UI rects land and lists the visible objects in drawing order. Layout starts from
 * a root canvas rect and goes down the hierarchy, each child being placed from its parent's
 * finished placement, so parents must come first. A separate projection then takes canvas points
 * to pixels, by a plain scale for an overlay canvas or through the canvas's transform and a camera
 * otherwise.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

std::array<Vec2, 4> RectPlacement::canvasCorners() const {
  return {toCanvasPoint(min), toCanvasPoint({min.x + size.x, min.y}), toCanvasPoint(min + size),
          toCanvasPoint({min.x, min.y + size.y})};
}

Vec2 RectPlacement::toCanvasPoint(const Vec2& local) const { return Vec2(toCanvas * glm::vec3(local, 1.0f)); }

std::optional<Vec2> RectPlacement::toLocalPoint(const Vec2& p) const {
  const float det = glm::determinant(glm::mat2(toCanvas));
  // A rect scaled to zero or turned edge-on has no inverse, so contains reports false for it.
  if (std::fabs(det) < 1e-9f) return std::nullopt;
  return Vec2(glm::inverse(toCanvas) * glm::vec3(p, 1.0f));
}

// The test runs in local space, so a turned or scaled rect is hit by its real outline; points on
// the edges count as inside.
bool RectPlacement::contains(const Vec2& p) const {
  const auto local = toLocalPoint(p);
  return local && local->x >= min.x && local->x <= min.x + size.x && local->y >= min.y && local->y <= min.y + size.y;
}

RectPlacement rootPlacement(const Canvas& canvas, const Vec2& screen) {
  RectPlacement r;
  r.size = canvas.canvasSize(screen);
  if (canvas.renderMode == RenderMode::WorldSpace) {
    const RectTransform* rt = canvas.getComponent<RectTransform>();
    // Puts the pivot at the canvas origin: a 200 by 100 canvas with pivot 0.5 starts at (-100,
    // -50). Otherwise min stays zero and the origin is the bottom-left corner.
    r.min = -(rt ? rt->pivot : Vec2(0.5f)) * r.size;
  }
  return r;
}

namespace {
// The columns are the images of the local x and y axes, then the pivot position. Dropping z
// foreshortens a rect tilted out of the plane: a 60 degree turn about y halves its width.
glm::mat3 localMatrix(const Vec2& position, const Transform& t) {
  // The rect turns and scales with its Transform; only the in-plane part shows on a canvas.
  const Vec3 s = t.localScale();
  const Vec3 ax = t.localRotation() * Vec3(s.x, 0.0f, 0.0f);
  const Vec3 ay = t.localRotation() * Vec3(0.0f, s.y, 0.0f);
  return glm::mat3(glm::vec3(ax.x, ax.y, 0.0f), glm::vec3(ay.x, ay.y, 0.0f), glm::vec3(position, 1.0f));
}
}  // namespace

// Anchors mark out a box in the parent, sizeDelta is added to its size, and the pivot is placed
// relative to it. In an 800 by 600 parent with min 0, anchors and pivot at 0.5, sizeDelta (200,
// 50) and anchoredPosition (0, 10) give a pivot at (400, 310) and a local min of (-100, -25).
RectPlacement childPlacement(const RectPlacement& parent, const GameObject& child) {
  const RectTransform* rt = child.getComponent<RectTransform>();
  // The parent's placement is returned unchanged, so this object's own rotation and scale do not
  // reach its children either.
  if (!rt) return parent;
  const Vec2 lo = parent.min + rt->anchorMin * parent.size;
  const Vec2 hi = parent.min + rt->anchorMax * parent.size;
  RectPlacement r;
  r.size = (hi - lo) + rt->sizeDelta;
  const Vec2 pivotAt = lo + (hi - lo) * rt->pivot + rt->anchoredPosition;
  r.min = -rt->pivot * r.size;
  r.toCanvas = parent.toCanvas * localMatrix(pivotAt, *child.transform());
  return r;
}

Canvas* rootCanvasOf(const GameObject& object) {
  Canvas* root = nullptr;
  // The walk goes on to the top, so with nested canvases the outermost one wins.
  for (const Transform* t = object.transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->getComponent<Canvas>()) root = c;
  return root;
}

std::optional<RectPlacement> placeRect(const GameObject& object, const Vec2& screen) {
  Canvas* canvas = rootCanvasOf(object);
  if (!canvas) return std::nullopt;
  std::vector<const GameObject*> path;
  for (const Transform* t = object.transform(); t && t->gameObject() != canvas->gameObject(); t = t->parent())
    path.push_back(t->gameObject());
  RectPlacement p = rootPlacement(*canvas, screen);
  // The path was gathered from the object upwards; reversed, it gives each step its parent's
  // placement. For the canvas object itself it is empty.
  for (auto it = path.rbegin(); it != path.rend(); ++it) p = childPlacement(p, **it);
  return p;
}

CanvasProjection::CanvasProjection(const Canvas& canvas, const Vec2& screen, const Camera* camera)
    : screenSpace_(canvas.renderMode == RenderMode::ScreenSpaceOverlay), screen_(screen), camera_(camera) {
  if (screenSpace_) {
    scale_ = canvas.scaleFactor(screen);
    pixelsPerUnit_ = scale_;
    return;
  }
  world_ = canvas.transform()->localToWorldMatrix();
  // toScreen reads world_ and camera_, so both must be set by now. If either point cannot be
  // projected, the unit size becomes 0.
  const auto a = toScreen({0.0f, 0.0f});
  const auto b = toScreen({1.0f, 0.0f});
  pixelsPerUnit_ = a && b ? glm::length(*b - *a) : 0.0f;
}

std::optional<Vec2> CanvasProjection::toScreen(const Vec2& p) const {
  // Flips y: at scale 2 on a screen 1080 high, (100, 50) becomes (200, 980).
  if (screenSpace_) return Vec2(p.x * scale_, screen_.y - p.y * scale_);
  if (!camera_) return std::nullopt;
  const Vec3 world = Vec3(world_ * Vec4(p, 0.0f, 1.0f));
  const Vec3 s = camera_->worldToScreenPoint(world);
  if (s.z <= 0.0f) return std::nullopt;
  return Vec2(s.x, screen_.y - s.y);
}

Vec2 CanvasProjection::toCanvas(const Vec2& s) const { return {s.x / scale_, (screen_.y - s.y) / scale_}; }

namespace {
// The group state is passed by value, so what one child changes does not leak to its siblings. An
// inactive object drops its whole subtree.
void collectTree(GameObject& object, const RectPlacement& place, GroupState group, Canvas* canvas, int index,
                 std::vector<UiNode>& out) {
  if (!object.activeSelf()) return;
  for (CanvasGroup* g : object.getComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // Discards what was inherited before this group's own values apply. Without it alphas
    // multiply: 0.5 under 0.5 gives 0.25.
    if (g->ignoreParentGroups) group = GroupState{};
    group.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    group.interactable = group.interactable && g->interactable;
    group.blocksRaycasts = group.blocksRaycasts && g->blocksRaycasts;
  }
  // Added before its children, so they draw on top of it. Objects under a nested canvas still
  // record the root canvas.
  out.push_back({&object, canvas, place, group, index});
  for (Transform* child : object.transform()->children()) {
    GameObject& c = *child->gameObject();
    collectTree(c, childPlacement(place, c), group, canvas, index, out);
  }
}
}  // namespace

std::vector<UiNode> collectUiNodes(const std::vector<Canvas*>& canvases, const Vec2& screen) {
  std::vector<UiNode> out;
  for (size_t i = 0; i < canvases.size(); ++i) {
    Canvas* c = canvases[i];
    GameObject& root = *c->gameObject();
    if (!root.activeInHierarchy() || !c->enabled()) continue;
    const Transform* above = root.transform()->parent();
    // The walk starts at the canvas, so groups on objects above it have to be brought in here.
    const GroupState outer = above ? groupStateOf(*above->gameObject()) : GroupState{};
    collectTree(root, rootPlacement(*c, screen), outer, c, static_cast<int>(i), out);
  }
  return out;
}

}  // namespace engine
