#pragma once
#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;

/// A ball joint with a cone of swing and a twist limit, as shoulders and hips of a ragdoll.
class ConeTwistJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vec3 anchor{0.0f};
  Vec3 twistAxis{0.0f, 1.0f, 0.0f};
  float swing1 = 45.0f;
  float swing2 = 45.0f;
  float twist = 30.0f;

  static void reflect(TypeBuilder<ConeTwistJoint>& t);
  void start() override;
  /// Makes the joint now, from the bodies' present poses, instead of at the next start: a
  /// ragdoll switched on mid-frame has its limbs held together from its first physics step.
  /// Does nothing when the joint already exists or its body is not in the world.
  void connect();
  void onDisable() override;

 private:
  PhysicsId id_ = kNoPhysicsId;
};

}  // namespace engine
