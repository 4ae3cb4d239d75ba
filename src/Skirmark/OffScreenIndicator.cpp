/*
 * Registers an overlay callback while enabled, and that callback draws the arrow. On each call it
 * projects a point on the soldier through the main camera, asks markerPosition whether and where a
 * marker belongs, and has arrowCorners shape a rim and a fill there. The drawer id ties onEnable
 * to onDisable, so one registration exists at a time.
 */
#include "Skirmark/OffScreenIndicator.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/RenderModule.h"

namespace Skirmark {

void OffScreenIndicator::reflect(engine::TypeBuilder<OffScreenIndicator>& t) {
  t.field("color", &OffScreenIndicator::color)
      .field("size", &OffScreenIndicator::size)
      .field("margin", &OffScreenIndicator::margin);
}

bool OffScreenIndicator::markerPosition(const engine::Vec3& p, const engine::Vec2& screen, float margin,
                                        engine::Vec2& out) {
  const bool inFront = p.z > 0.0f;
  // Being within the screen's bounds is not enough: a point behind the camera can project there
  // too and still needs a marker.
  if (inFront && p.x >= 0.0f && p.x <= screen.x && p.y >= 0.0f && p.y <= screen.y) return false;
  const engine::Vec2 centre = screen * 0.5f;
  // Top-left origin, y down; a point behind the camera projects mirrored.
  engine::Vec2 d{p.x - centre.x, centre.y - p.y};
  if (!inFront) d = -d;
  // A soldier straight behind gives no direction, so the marker goes to the middle of the bottom
  // edge.
  if (std::abs(d.x) < 1e-3f && std::abs(d.y) < 1e-3f) d = {0.0f, 1.0f};
  const engine::Vec2 half = centre - engine::Vec2(margin);
  // The smaller ratio belongs to the edge reached first. On 1920x1080 with margin 36, a point at
  // (2400, 540) in front gives d (1440, 0), half (924, 504) and scale 0.64, so the marker lands at
  // (1884, 540).
  const float scale = std::min(half.x / std::max(std::abs(d.x), 1e-3f), half.y / std::max(std::abs(d.y), 1e-3f));
  out = centre + d * scale;
  return true;
}

void OffScreenIndicator::arrowCorners(const engine::Vec2& at, const engine::Vec2& direction, float size,
                                      engine::Vec2 (&out)[4]) {
  const float length = glm::length(direction);
  // A direction too short to normalise points the arrow up.
  const engine::Vec2 along = length > 1e-4f ? direction / length : engine::Vec2(0.0f, -1.0f);
  const engine::Vec2 across{-along.y, along.x};
  out[0] = at + along * (size * 0.55f);
  out[1] = at - along * (size * 0.45f) + across * (size * 0.5f);
  out[2] = at - along * (size * 0.2f);
  out[3] = at - along * (size * 0.45f) - across * (size * 0.5f);
}

void OffScreenIndicator::onEnable() {
  auto* render = engine::Engine::current().findModule<engine::RenderModule>();
  if (!render || drawer_ >= 0) return;
  engine::Ref<OffScreenIndicator> self(this);
  drawer_ = render->addOverlayDrawer(40, [self](engine::DrawList2D& overlay, const glm::ivec2& screenSize) {
    // The callback can run after the component is gone or inactive, so it checks its reference
    // before using it.
    OffScreenIndicator* me = self.get();
    engine::Camera* camera = engine::Camera::main();
    if (!me || !camera || !me->isActiveAndEnabled()) return;
    engine::Vec2 at;
    const engine::Vec3 p = camera->worldToScreenPoint(me->transform()->position() + engine::Vec3(0, 1.2f, 0));
    if (!markerPosition(p, engine::Vec2(screenSize), me->margin, at)) return;
    const engine::Vec2 towards = at - engine::Vec2(screenSize) * 0.5f;
    static const engine::Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A dark rim under the fill keeps the arrow readable on a bright sky or a red wall.
    engine::Vec2 rim[4];
    arrowCorners(at, towards, me->size + 6.0f, rim);
    overlay.quad(rim, kUvs, engine::Vec4(0.05f, 0.04f, 0.04f, 0.75f * me->color.a));
    engine::Vec2 fill[4];
    arrowCorners(at, towards, me->size, fill);
    overlay.quad(fill, kUvs, engine::Vec4(me->color.r, me->color.g, me->color.b, me->color.a));
  });
}

void OffScreenIndicator::onDisable() {
  if (drawer_ < 0) return;
  if (auto* render = engine::Engine::current().findModule<engine::RenderModule>()) render->removeOverlayDrawer(drawer_);
  // Lets the next onEnable register again; it returns early while an id is held.
  drawer_ = -1;
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::OffScreenIndicator, "Skirmark.OffScreenIndicator");
