#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace Skirmark {

class BaseScript;
class GunScript;
class RotateToAimGunScript;
class SoundScript;
class TargetScript;

/// A soldier's health and shields: absorbs damage, shows a small bar, staggers now and then,
/// and at zero turns the body into a ragdoll, leaves a pickup and reports the death once.
class HealthScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> enemyGun;
  std::vector<engine::Ref<engine::GameObject>> FloatingTextTemplates;
  float health = 100.0f;
  float Totalhealth = 100.0f;
  float shields = 25.0f;
  /// Holder of the floating health bar.
  engine::Ref<engine::GameObject> HealthObject;
  /// The bar's fill: its local x scale is health / Totalhealth.
  engine::Ref<engine::Transform> HealthUI;
  /// True: shields absorb damage before health; false: both lose the full damage.
  bool shieldsBlockDamage = false;
  float timeBeforeShieldRegen = 5.0f;
  float shieldRegenRate = 10.0f;
  engine::Ref<TargetScript> myTargetScript;
  engine::Ref<BaseScript> myAIBaseScript;
  engine::Ref<SoundScript> soundScript;
  /// What the soldier leaves at death; the first set flag wins.
  bool isWeapons = false;
  bool isHealth = false;
  bool isGrenade = false;
  /// Team deathmatch: on the player's side.
  bool FriendlyTeam = false;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
  std::vector<engine::Ref<engine::Collider>> collidersToEnable;
  engine::Ref<RotateToAimGunScript> rotateToAimGunScript;
  engine::Ref<engine::Animator> animator;
  engine::Ref<GunScript> gunScript;
  engine::Ref<engine::MeshRenderer> EnemyMeshRender;
  engine::Ref<engine::GameObject> deathParticle;
  float damageCount = 0.0f;
  /// A hit must exceed this damage to stagger.
  float staggerThreshhold = 1.0f;
  bool canStagger = false;
  float staggerOdds = 0.5f;
  float timeBetweenNextStaggers = 0.2f;

  /// Damage intake: awareness of the attacker, shields and health, dodge, and death at zero.
  void Damage(float damage);
  /// The same for the player's own shots, so that a kill is counted as the player's.
  void DamageByPlayer(float damage);
  /// Hides the floating health bar.
  void DisableHealthObject();
  /// Switches off aiming, animation and the gun and keeps the health component on.
  void StopAnimation();
  /// Damage counted once per frame however many limbs it reaches.
  engine::Routine SingleHitDamage(float damage);
  /// Ragdoll, drop and death report; only while this component is enabled, so once.
  void KillAI();
  /// A soldier is alive while its health component is enabled.
  bool alive() const { return enabled(); }
  float maxShieldPoints() const { return maxShields; }
  /// Every soldier whose health component is on (alive) in an active object: what targeting
  /// goes through instead of searching the scene.
  static engine::Registry<HealthScript>& living();

  static void reflect(engine::TypeBuilder<HealthScript>& t);
  void awake() override;
  void update() override;
  void onTriggerStay(engine::Collider* other) override;
  void onEnable() override;
  void onDisable() override;

 private:
  bool playerStriking_ = false;
  engine::Ref<engine::GameObject> lastStriker_;
  void ReduceHealthAndShields(float damage);
  void DeathCheck();
  void gatherRagdoll();
  void dropPickup();
  void reportDeath();
  void switchOffFighting();

  float maxShields = 10.0f;
  float currentTimeBeforeShieldRegen = 0.0f;
  bool beenHitYetThisFrame = false;
  float timeTillNextStagger = 0.2f;
};

}  // namespace Skirmark
