#pragma once
#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class PhysicsModule;

/// A simulated body. Dynamic bodies write their pose to the transform after each fixed step;
/// kinematic bodies follow their transform.
class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0.0f;
  float angularDrag = 0.05f;

  static void reflect(TypeBuilder<Rigidbody>& t);
  /// The rig `object` is part of: the topmost body at or above it (a character's root and all
  /// its limbs share one), 0 when there is none.
  static RigKey rigOf(const GameObject& object);

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& w);
  void setKinematic(bool kinematic);
  void setUseGravity(bool on);
  void setMass(float m);
  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);
  /// Pushes away from `centre`, weaker with distance, nothing beyond `radius`.
  void addExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  bool isSleeping() const;
  void sleep();
  void wakeUp();
  /// Moves a kinematic body (or teleports a dynamic one) at the next fixed step.
  void movePosition(const Vec3& p);
  void moveRotation(const Quat& q);
  PhysicsId id() const { return id_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsModule;
  BodyDesc desc() const;
  PhysicsId id_ = kNoPhysicsId;
  PhysicsPose written_;  // last pose written to or read from the transform
};

}  // namespace engine
