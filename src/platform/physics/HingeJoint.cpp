/*
 * Builds a hinge constraint from the component's fields when the object starts and removes it when
 * the object is disabled. The returned id_ links the two steps; no later change to the fields
 * reaches the joint from here.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void HingeJoint::reflect(TypeBuilder<HingeJoint>& t) {
  t.field("connectedBody", &HingeJoint::connectedBody)
      .field("anchor", &HingeJoint::anchor)
      .field("axis", &HingeJoint::axis)
      .field("useLimits", &HingeJoint::useLimits)
      .field("minAngle", &HingeJoint::minAngle)
      .field("maxAngle", &HingeJoint::maxAngle);
}

// Made at the first frame so that both bodies exist whatever order the objects woke in.
void HingeJoint::start() {
  auto* body = getComponent<Rigidbody>();
  // Needs a body already known to the physics world; otherwise no hinge is made.
  if (!body || body->id() == kNoPhysicsId) return;
  HingeDesc d;
  d.bodyA = body->id();
  // An empty reference passes kNoPhysicsId, which ties the hinge to the world.
  d.bodyB = connectedBody ? connectedBody->id() : kNoPhysicsId;
  d.anchor = transform()->transformPoint(anchor);
  d.axis = transform()->transformDirection(axis);
  d.useLimits = useLimits;
  d.minAngle = minAngle;
  d.maxAngle = maxAngle;
  id_ = Engine::current().module<PhysicsModule>().world().createHinge(d);
}

void HingeJoint::onDisable() {
  if (id_ == kNoPhysicsId) return;
  if (auto* m = Engine::current().findModule<PhysicsModule>()) m->world().destroyJoint(id_);
  // Resetting the id makes a repeated disable harmless.
  id_ = kNoPhysicsId;
}

}  // namespace engine

GF_REGISTER_COMPONENT(engine::HingeJoint, "HingeJoint");
