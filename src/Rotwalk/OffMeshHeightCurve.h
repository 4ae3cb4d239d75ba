#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/FieldTraits.h"

namespace Rotwalk {

/// Height over the normalised time of a link crossing, as (time, height) keys joined linearly.
struct OffMeshHeightCurve {
  std::vector<engine::Vec2> keys;

  /// The height at `t`; 0 without keys, the end keys' heights outside them.
  float Evaluate(float t) const;

  static void reflect(engine::RecordBuilder<OffMeshHeightCurve>& b) { b.field("keys", &OffMeshHeightCurve::keys); }
};

}  // namespace Rotwalk
