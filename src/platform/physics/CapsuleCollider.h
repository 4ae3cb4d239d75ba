#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  /// Axis of the capsule: 0 x, 1 y, 2 z.
  int direction = 1;
  static void reflect(TypeBuilder<CapsuleCollider>& t);

 protected:
  ShapeDesc shape() const override;
};

}  // namespace engine
