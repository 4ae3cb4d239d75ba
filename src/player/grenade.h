#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Collision.h"

namespace engine {
class Rigidbody;
}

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
  /// Something solid right under the ball.
  bool onGround() const;
  /// Rolling friction: slows the ball along the ground until it lies still.
  void roll(engine::Rigidbody& body) const;
  void explode();
  bool exploded_ = false;
  engine::Vec3 lastVelocity_{0.0f};
  /// It has met a surface: from then on it rolls to a stop.
  bool touchedDown_ = false;
};
