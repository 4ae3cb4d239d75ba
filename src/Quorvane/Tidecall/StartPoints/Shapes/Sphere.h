#pragma once
#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Quorvane::Tidecall::StartPoints::Shapes {

/// A ball around a scene point; groups appear between its inner and outer radius.
struct Sphere {
  engine::Ref<engine::Transform> transform;
  float radius = 0.0f;
  float minDistanceFromCenter = 0.0f;

  static void reflect(engine::RecordBuilder<Sphere>& r);
  /// Keeps the inner radius between 0 and `radius`.
  void validate();
  /// A random point at a random distance in [minDistanceFromCenter, radius] from the centre.
  engine::Vec3 randomPoint() const;
};

}  // namespace Quorvane::Tidecall::StartPoints::Shapes
