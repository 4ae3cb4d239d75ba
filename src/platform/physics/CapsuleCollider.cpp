/*
 * Describes a capsule collider to the physics code and registers its reflected fields.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::reflect(TypeBuilder<CapsuleCollider>& t) {
  t.base<Collider>()
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

ShapeDesc CapsuleCollider::shape() const {
  ShapeDesc s;
  s.kind = ShapeKind::Capsule;
  s.radius = radius;
  s.height = height;
  // Reflected data can hold any integer, so it is forced onto a real axis: 5 becomes 2, -1 becomes
  // 0.
  s.direction = std::clamp(direction, 0, 2);
  return s;
}

}  // namespace engine

GF_REGISTER_COMPONENT(engine::CapsuleCollider, "CapsuleCollider");
