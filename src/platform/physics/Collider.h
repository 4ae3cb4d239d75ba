#pragma once
#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;
class PhysicsModule;

/// Base of every collider. A collider on an object without its own Rigidbody belongs to the
/// nearest ancestor's body (compound); with none it is static level geometry.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0.0f};

  static void reflect(TypeBuilder<Collider>& t);

  /// The body this collider moves with, or null for static geometry.
  Rigidbody* attachedRigidbody() const { return body_; }
  /// World-space bounds; zero-sized while the collider is not in the world.
  void bounds(Vec3& min, Vec3& max) const;
  /// Re-sends shape, trigger flag and layer after a field changed at run time.
  virtual void refresh();
  PhysicsId id() const { return id_; }

  void onEnable() override;
  void onDisable() override;

 protected:
  /// The shape in the object's frame, without scale.
  virtual ShapeDesc shape() const = 0;

 protected:
  PhysicsId id_ = kNoPhysicsId;

 private:
  friend class PhysicsModule;
  friend class Rigidbody;
  ColliderDesc desc() const;
  Rigidbody* body_ = nullptr;
  PhysicsPose lastPose_;
  int lastLayer_ = 0;
  std::uint32_t lastChange_ = 0;  // the transform's change count when lastPose_ was taken
};

}  // namespace engine
