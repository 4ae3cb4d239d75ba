#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/FieldTraits.h"

namespace Rotwalk {
class RotwalkZombieStateManager;
}

namespace Veltroop {

/// A shooter unit's hit points; zombies bite into them.
struct ShooterAIHealth {
  int Health = 100;

  /// Takes `amount` off, never below 0.
  void onDamage(int amount) { Health = amount >= Health ? 0 : Health - amount; }

  static void reflect(engine::RecordBuilder<ShooterAIHealth>& b) { b.field("Health", &ShooterAIHealth::Health); }
};

/// Whom a shooter unit fires at and how.
struct ShooterAIAttackBehaviour {
  /// The zombie it fights; a zombie biting it sets itself here.
  engine::Ref<Rotwalk::RotwalkZombieStateManager> Zombie;
  float Range = 25.0f;
  float FireInterval = 0.6f;
  float Damage = 10.0f;
  int targetMask = 0;
  int obstacleMask = 0;

  static void reflect(engine::RecordBuilder<ShooterAIAttackBehaviour>& b) {
    b.field("Range", &ShooterAIAttackBehaviour::Range)
        .field("FireInterval", &ShooterAIAttackBehaviour::FireInterval)
        .field("Damage", &ShooterAIAttackBehaviour::Damage)
        .field("targetMask", &ShooterAIAttackBehaviour::targetMask)
        .field("obstacleMask", &ShooterAIAttackBehaviour::obstacleMask);
  }
};

/// An allied gunner or turret: it turns to the nearest zombie it can see and shoots it, and
/// falls when zombies have bitten its health away.
class ShooterAIStateManager : public engine::Component {
 public:
  ShooterAIHealth Health;
  ShooterAIAttackBehaviour AttackBehaviour;
  /// Height of the gun above the unit's feet.
  float gunHeight = 1.4f;
  engine::AssetRef<engine::AudioClip> fireSound;

  bool alive() const { return Health.Health > 0; }
  int shotsFired() const { return shots_; }

  void awake() override;
  void fixedUpdate() override;

  static void reflect(engine::TypeBuilder<ShooterAIStateManager>& t);

 private:
  Rotwalk::RotwalkZombieStateManager* pickTarget();
  bool canSee(const Rotwalk::RotwalkZombieStateManager& zombie) const;
  void fireAt(Rotwalk::RotwalkZombieStateManager& zombie);
  void fall();

  float cooldown_ = 0.0f;
  int shots_ = 0;
  bool fallen_ = false;
};

}  // namespace Veltroop
