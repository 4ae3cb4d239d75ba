/*
 * Describes a sphere by its kind and radius; the other ShapeDesc fields are left at their defaults
 * here.
 */
#include "platform/physics/SphereCollider.h"

namespace engine {

void SphereCollider::reflect(TypeBuilder<SphereCollider>& t) {
  t.base<Collider>().field("radius", &SphereCollider::radius);
}

ShapeDesc SphereCollider::shape() const {
  ShapeDesc s;
  s.kind = ShapeKind::Sphere;
  s.radius = radius;
  return s;
}

}  // namespace engine

GF_REGISTER_COMPONENT(engine::SphereCollider, "SphereCollider");
