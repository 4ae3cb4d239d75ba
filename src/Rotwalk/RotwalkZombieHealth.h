#pragma once
#include <vector>

#include "Rotwalk/ZombieBehaviour.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Rotwalk {

class Healthbar;

enum class DeathType { Animation = 0, Ragdoll = 1 };

/// All damage a zombie takes: health, the floating bar, hurt sounds, hit reactions and death.
struct RotwalkZombieHealth : ZombieBehaviour {
  /// Maximum health; replaced from the zombie level table at initialisation.
  int Health = 50;
  int hitReactionsAvailable = 3;
  DeathType _DeathType = DeathType::Animation;
  int DeathID = 1;
  /// Length of the pause after a hit reaction, seconds.
  float _cooldownTimer = 0.85f;
  bool lookAtCameraOnHit = true;
  bool fadeZombieMesh = false;
  engine::AssetRef<engine::Material> faderMaterial;
  std::vector<engine::Ref<engine::MeshRenderer>> allRenderers;
  float fadeDelay = 0.5f;
  float fadeDuration = 0.5f;
  float CurrentHealth = 50.0f;
  bool DisableMotion = false;
  bool cooldown = false;
  float _timer = 0.0f;
  engine::Ref<Healthbar> healthBar;
  int check = 0;
  /// A shot through the head deals this many times its damage.
  float headMultiplier = 1.0f;
  /// Share (0-1) of zombies of this template drawn at creation to die as a ragdoll.
  float ragdollShare = 0.0f;

  /// Stores the references and takes the health of the current zombie level.
  void Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav, engine::Animator* anim);
  /// The damage intake of shots, blasts, fire, damage regions and allied guns.
  void onDamage(float amt);
  /// Each physics tick before the state decision: hit handling and the pause after a hit.
  void ZombieGotHit();
  bool ZombieGotHitted() const { return DisableMotion; }
  /// The fade after death; destroys the zombie when done.
  engine::Routine FadeOnDeath();
  /// Whether a shot from `origin` along the unit `direction`, which met the body `distance`
  /// away, goes through the head (the head bone's sphere collider).
  bool headStruck(const engine::Vec3& origin, const engine::Vec3& direction, float distance) const;
  /// The health of the current zombie level, or `fallback` where there is no usable entry.
  static int levelHealth(int fallback);

  static void reflect(engine::RecordBuilder<RotwalkZombieHealth>& b) {
    b.field("Health", &RotwalkZombieHealth::Health)
        .field("hitReactionsAvailable", &RotwalkZombieHealth::hitReactionsAvailable)
        .field("_DeathType", &RotwalkZombieHealth::_DeathType)
        .field("DeathID", &RotwalkZombieHealth::DeathID)
        .field("_cooldownTimer", &RotwalkZombieHealth::_cooldownTimer)
        .field("lookAtCameraOnHit", &RotwalkZombieHealth::lookAtCameraOnHit)
        .field("fadeZombieMesh", &RotwalkZombieHealth::fadeZombieMesh)
        .field("faderMaterial", &RotwalkZombieHealth::faderMaterial)
        .field("allRenderers", &RotwalkZombieHealth::allRenderers)
        .field("fadeDelay", &RotwalkZombieHealth::fadeDelay)
        .field("fadeDuration", &RotwalkZombieHealth::fadeDuration)
        .field("headMultiplier", &RotwalkZombieHealth::headMultiplier)
        .field("ragdollShare", &RotwalkZombieHealth::ragdollShare);
  }

 private:
  int i = 1;
  float hitReactionDelay = 2.0f;
  float lastplay = -1e9f;
  void HitReaction();
  engine::Vec3 ragdollCentre() const;
};

}  // namespace Rotwalk

GF_ENUM_NAMES(Rotwalk::DeathType, {Rotwalk::DeathType::Animation, "Animation"},
              {Rotwalk::DeathType::Ragdoll, "Ragdoll"});
