/*
 * Works out a canvas's size in its own units and the pixels each unit covers, and keeps the canvas
 * listed with the UiModule while it is enabled. In screen space canvasSize divides the screen by
 * scaleFactor, so size times scale gives back the screen.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

namespace engine {

void Canvas::reflect(TypeBuilder<Canvas>& t) {
  t.field("renderMode", &Canvas::renderMode)
      .field("sortOrder", &Canvas::sortOrder)
      .field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("fitReference", &Canvas::fitReference);
}

GF_REGISTER_COMPONENT(Canvas, "Canvas");

float Canvas::scaleFactor(const Vec2& screen) const {
  // Sizes of zero or less would break the divisions and logarithms below, so they fall back to one
  // pixel per unit.
  if (!scaleWithScreenSize || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
      screen.y <= 0.0f)
    return 1.0f;
  if (fitReference) return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  // Blend in log space so that a width match and a height match meet halfway evenly.
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logW = std::log2(screen.x / referenceResolution.x);
  const float logH = std::log2(screen.y / referenceResolution.y);
  // With a 1280x720 reference and a 2560x720 screen, logW is 1 and logH is 0, so a match of 0.5
  // gives 2^0.5, about 1.41; fitReference would give 1.
  return std::exp2(logW + (logH - logW) * match);
}

Vec2 Canvas::canvasSize(const Vec2& screen) const {
  if (renderMode == RenderMode::WorldSpace) {
    const RectTransform* rt = getComponent<RectTransform>();
    return rt ? rt->sizeDelta : Vec2(100.0f);
  }
  return screen / scaleFactor(screen);
}

bool Canvas::isRoot() const {
  // The walk starts at the parent, so this object's own canvas does not count.
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (p->gameObject()->getComponent<Canvas>()) return false;
  return true;
}

void Canvas::onEnable() { UiModule::of(*this).addCanvas(this); }
void Canvas::onDisable() {
  if (UiModule* ui = UiModule::find(*this)) ui->removeCanvas(this);
}

}  // namespace engine
