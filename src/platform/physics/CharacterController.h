#pragma once
#include "platform/physics/Collider.h"

namespace engine {

/// A capsule moved by sweep-and-slide: steps up to `stepOffset`, refuses slopes steeper than
/// `slopeLimit`, and tells the object's components about every collider it touches. It is a
/// collider too, so triggers see it as the other side.
class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;
  float skinWidth = 0.08f;
  float minMoveDistance = 0.001f;

  static void reflect(TypeBuilder<CharacterController>& t);

  /// Moves by `motion` (world units); returns the CollisionFlags of the move.
  int move(const Vec3& motion);
  /// Moves at `speed` per second with gravity, as simple walkers do; returns grounded.
  bool simpleMove(const Vec3& speed);
  bool isGrounded() const { return grounded_; }
  int collisionFlags() const { return flags_; }
  Vec3 velocity() const { return velocity_; }
  void setHeight(float h);
  void setCenter(const Vec3& c);
  void setRadius(float r);
  void refresh() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  ShapeDesc shape() const override;

 private:
  friend class PhysicsModule;
  CharacterDesc characterDesc() const;
  void syncTeleport();
  bool grounded_ = false;
  int flags_ = kCollidedNone;
  Vec3 velocity_{0.0f};
  Vec3 lastPosition_{0.0f};
  float fallSpeed_ = 0.0f;
};

}  // namespace engine
