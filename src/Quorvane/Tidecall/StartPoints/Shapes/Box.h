#pragma once
#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Quorvane::Tidecall::StartPoints::Shapes {

/// An axis-aligned volume around a scene point; groups appear inside it, away from its middle.
struct Box {
  engine::Ref<engine::Transform> transform;
  /// Full edge lengths.
  engine::Vec3 size{0.0f};
  /// Full extents of the inner region kept clear, per axis.
  engine::Vec3 minDistanceFromCenter{0.0f};

  static void reflect(engine::RecordBuilder<Box>& r);
  /// Keeps both vectors non-negative and the inner region inside the box.
  void validate();
  /// A random point in the box outside its inner region; with `oneAxisOnly` only one random
  /// axis is pushed out of the inner region. The box's rotation is not applied.
  engine::Vec3 randomPoint(bool oneAxisOnly) const;
};

}  // namespace Quorvane::Tidecall::StartPoints::Shapes
