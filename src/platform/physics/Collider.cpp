/*
 * Links a collider component to the physics world: enabling and disabling register and unregister
 * it with the module, and refresh() sends a freshly built description under the id it holds.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void Collider::reflect(TypeBuilder<Collider>& t) {
  t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
}

ColliderDesc Collider::desc() const {
  ColliderDesc d;
  d.shape = shape();
  d.shape.center = center;
  // Scale travels with the shape because a PhysicsPose carries only position and rotation.
  d.shape.scale = transform()->lossyScale();
  d.isTrigger = isTrigger;
  d.layer = gameObject()->layer();
  d.rig = Rigidbody::rigOf(*gameObject());
  d.user = const_cast<Collider*>(this);
  return d;
}

void Collider::onEnable() { Engine::current().module<PhysicsModule>().add(*this); }

void Collider::onDisable() {
  // The module is looked up with a null check, so a collider disabled when no physics module
  // exists is left alone.
  if (auto* m = Engine::current().findModule<PhysicsModule>()) m->remove(*this);
}

void Collider::bounds(Vec3& min, Vec3& max) const {
  min = max = Vec3(0.0f);
  if (id_ == kNoPhysicsId) return;
  if (auto* m = Engine::current().findModule<PhysicsModule>()) m->world().colliderBounds(id_, min, max);
}

void Collider::refresh() {
  if (id_ == kNoPhysicsId) return;
  if (auto* m = Engine::current().findModule<PhysicsModule>()) m->world().setColliderDesc(id_, desc());
}

}  // namespace engine
