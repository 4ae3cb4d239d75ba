/*
 * Interpolates between neighbouring keys, which must be in ascending time order.
 */
#include "Rotwalk/OffMeshHeightCurve.h"

namespace Rotwalk {

float OffMeshHeightCurve::Evaluate(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i) {
    const engine::Vec2& a = keys[i - 1];
    const engine::Vec2& b = keys[i];
    if (t > b.x) continue;
    const float span = b.x - a.x;
    // Between (0, 0) and (0.5, 2), t 0.25 gives 1. Near-equal times take the later height,
    // avoiding division by zero.
    return span <= 1e-6f ? b.y : a.y + (b.y - a.y) * (t - a.x) / span;
  }
  return keys.back().y;
}

}  // namespace Rotwalk
