#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Collision.h"

namespace Skirmark {

/// A soldier's bullet: flies forward at a fixed speed, tests its path every frame with a short
/// ray, and on the first hit delivers its damage, leaves an effect, pushes the body and goes.
class BulletScript : public engine::Component {
 public:
  std::string damageMethodName = "Damage";
  float speed = 1000.0f;
  int layerMask = ~0;
  float maxLifeTime = 3.0f;
  float damage = 16.0f;
  float bulletForce = 100.0f;
  engine::Ref<engine::GameObject> hitEffect;
  float hitEffectDestroyTime = 1.0f;
  std::string hitEffectTag = "HitBox";
  engine::Ref<engine::GameObject> missEffect;
  float missEffectDestroyTime = 1.0f;
  float timeToDestroyAfterHitting = 0.5f;
  float homingTrackingSpeed = 3.0f;
  float minDistToDetonate = 0.5f;
  /// Objects with this tag take no damage from the bullet.
  std::string friendlyTag;
  /// The soldier who fired it (set by the gun; none for bullets from elsewhere).
  engine::Ref<engine::GameObject> shooter;
  /// While a bullet delivers its damage: who fired it. The score table reads it.
  static engine::Ref<engine::GameObject> striking;
  /// Who fired the last bullet that hit the player.
  static engine::Ref<engine::GameObject> lastPlayerHitBy;
  /// The last bullet that hit something; the player's damage arrow points at it.
  static engine::Ref<engine::Transform> dir;

  /// Turns the bullet into a homing one that chases `target`.
  void SetAsHoming(engine::Transform* target);
  void SetDistToDetonate(float distance);

  static void reflect(engine::TypeBuilder<BulletScript>& t);
  void awake() override;
  void update() override;

 private:
  void flightStep();
  void applyDifficulty();
  engine::Routine damageRoutine();
  void markHit(engine::GameObject& other, const engine::RaycastHit& struck) const;
  engine::Routine lifeTime();

  engine::RaycastHit hit;
  engine::Transform* myTransform = nullptr;
  engine::Quat targetRotation{1, 0, 0, 0};
  engine::Ref<engine::Transform> target;
  float minDistToDetonateSqr = 0.0f;
};

}  // namespace Skirmark
