/*
 * Holds an editable list of points with a ribbon's look, and packs both into a LineStrip for
 * drawing.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

namespace engine {

GF_REGISTER_COMPONENT(LineRenderer, "LineRenderer");

void LineRenderer::reflect(TypeBuilder<LineRenderer>& t) {
  t.field("positions", &LineRenderer::positions)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("startColor", &LineRenderer::startColor)
      .field("endColor", &LineRenderer::endColor)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("additive", &LineRenderer::additive);
}

// A negative count empties the list; without the clamp the cast would turn it into a huge size.
void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0.0f)); }

void LineRenderer::setPosition(int index, const Vec3& p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3(0.0f);
}

LineStrip LineRenderer::strip() const {
  LineStrip s;
  s.points = positions;
  // The transform is applied to the strip's own copy, so local points stay local and repeated
  // calls do not accumulate movement.
  if (!useWorldSpace)
    for (auto& p : s.points) p = transform()->transformPoint(p);
  s.startWidth = startWidth;
  s.endWidth = endWidth;
  s.startColour = startColor.vec();
  s.endColour = endColor.vec();
  s.additive = additive;
  // The mask keeps the layer within 0..31, so 33 would become 1.
  s.layer = static_cast<uint8_t>(gameObject()->layer() & 31);
  return s;
}

}  // namespace engine
