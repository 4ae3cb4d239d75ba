/*
 * Ties this object's body to another body, or to the world, by turning the component's fields into
 * a world-space description; the joint id it keeps shows whether a joint exists.
 */
#include "platform/physics/ConeTwistJoint.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void ConeTwistJoint::reflect(TypeBuilder<ConeTwistJoint>& t) {
  t.field("connectedBody", &ConeTwistJoint::connectedBody)
      .field("anchor", &ConeTwistJoint::anchor)
      .field("twistAxis", &ConeTwistJoint::twistAxis)
      .field("swing1", &ConeTwistJoint::swing1)
      .field("swing2", &ConeTwistJoint::swing2)
      .field("twist", &ConeTwistJoint::twist);
}

void ConeTwistJoint::start() { connect(); }

void ConeTwistJoint::connect() {
  if (id_ != kNoPhysicsId) return;
  auto* body = getComponent<Rigidbody>();
  if (!body || body->id() == kNoPhysicsId) return;
  ConeTwistDesc d;
  d.bodyA = body->id();
  d.bodyB = connectedBody ? connectedBody->id() : kNoPhysicsId;
  // Anchor and axis go out in world space and are fixed into each body's frame on creation, so
  // both bodies must already stand as the joint should hold them.
  d.anchor = transform()->transformPoint(anchor);
  d.twistAxis = transform()->transformDirection(twistAxis);
  d.swing1 = swing1;
  d.swing2 = swing2;
  d.twist = twist;
  id_ = Engine::current().module<PhysicsModule>().world().createConeTwist(d);
}

void ConeTwistJoint::onDisable() {
  if (id_ == kNoPhysicsId) return;
  if (auto* m = Engine::current().findModule<PhysicsModule>()) m->world().destroyJoint(id_);
  // Clearing the id lets a later connect() build a new joint.
  id_ = kNoPhysicsId;
}

}  // namespace engine

GF_REGISTER_COMPONENT(engine::ConeTwistJoint, "ConeTwistJoint");
