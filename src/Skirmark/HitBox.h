#pragma once
#include "player/PlayerShotReceiver.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace Skirmark {

class HealthScript;

/// One limb of a soldier: turns hits on its collider into damage on the soldier's health,
/// multiplied a hundredfold for the head.
class HitBox : public engine::Component, public PlayerShotReceiver {
 public:
  bool HeadHitBox = false;
  float damageMultiplyer = 1.0f;
  engine::Ref<HealthScript> myScript;
  /// Explosions reaching several limbs in one frame cost the soldier once.
  bool canDoSingleHealthBoxDamage = true;
  /// Damage taken through this limb during the current frame.
  float damageTakenThisFrame = 0.0f;

  /// A player's shot on this limb: multiplied damage, and the head-shot event for the head.
  void DamageByPlayer(float damage) override;
  /// The player's allies (team deathmatch) are not enemies.
  bool hostileToPlayer() const override;
  /// The "Damage" message on this limb: multiplied damage.
  void Damage(float damage);
  /// Multiplied damage and a push of `force` along `direction` on the limb one frame later.
  void Damage(float damage, float force, const engine::Vec3& direction);
  void ApplyDamage(float damage) { Damage(damage); }
  void ApplyDamage(float damage, float force, const engine::Vec3& direction) { Damage(damage, force, direction); }
  /// Unmultiplied damage counted once per soldier per frame (explosions).
  void SingleHitBoxDamage(float damage);

  static void reflect(engine::TypeBuilder<HitBox>& t);
  void awake() override;

 private:
  engine::Routine recentDamage(float amount);
  engine::Routine push(engine::Vec3 impulse);

  engine::Vec3 addForceVector{0.0f};
  engine::Ref<engine::Rigidbody> myRigidBody;
};

}  // namespace Skirmark
