/*
 * Describes a box collider to the physics code through its full size, and registers the
 * component's reflected fields.
 */
#include "platform/physics/BoxCollider.h"

namespace engine {

void BoxCollider::reflect(TypeBuilder<BoxCollider>& t) { t.base<Collider>().field("size", &BoxCollider::size); }

ShapeDesc BoxCollider::shape() const {
  ShapeDesc s;
  s.kind = ShapeKind::Box;
  s.size = size;
  return s;
}

}  // namespace engine

GF_REGISTER_COMPONENT(engine::BoxCollider, "BoxCollider");
