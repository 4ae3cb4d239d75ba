#pragma once
#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;

/// Joins this object's body to `connectedBody` (or the world) about `axis` through `anchor`
/// (both in this object's frame).
class HingeJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vec3 anchor{0.0f};
  Vec3 axis{1.0f, 0.0f, 0.0f};
  bool useLimits = true;
  float minAngle = -90.0f;
  float maxAngle = 90.0f;

  static void reflect(TypeBuilder<HingeJoint>& t);
  void start() override;
  void onDisable() override;

 private:
  PhysicsId id_ = kNoPhysicsId;
};

}  // namespace engine
