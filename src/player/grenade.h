#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Collision.h"

/// A thrown grenade: goes off when its fuse runs out, or at once when hits have worn it down.
class grenade : public engine::Component {
 public:
  /// Cloned where the grenade is when it goes off.
  engine::Ref<engine::GameObject> explosion;
  /// Fuse, seconds from the first frame.
  float waitTime = 2.0f;
  float hitpoints = 50.0f;
  /// Share of the speed into a surface it keeps on the way back out; 0 stops dead.
  float bounciness = 0.35f;

  static void reflect(engine::TypeBuilder<grenade>& t);

  /// Takes `damage` off the hit points (named message "Damage": punches, swings, shots).
  void Damage(float damage);
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Routine fuse();
  void explode();
  bool exploded_ = false;
  engine::Vec3 lastVelocity_{0.0f};
};
