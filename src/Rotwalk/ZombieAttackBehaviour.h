#pragma once
#include <vector>

#include "Rotwalk/ZombieBehaviour.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

class playercontroller;
namespace Veltroop {
class DynamicBarricades;
class ShooterAIStateManager;
}  // namespace Veltroop

namespace Rotwalk {

/// The short cone in front of the zombie searched for something to hit, and the attack cycle.
struct ZombieAttackBehaviour : ZombieBehaviour {
  /// Last result of Instance().
  static engine::Ref<RotwalkZombieStateManager> localInstance;
  /// The first zombie state manager of the scene.
  static RotwalkZombieStateManager* Instance();

  engine::Ref<playercontroller> Player;
  engine::Ref<Veltroop::DynamicBarricades> Barricade;
  engine::Ref<Veltroop::ShooterAIStateManager> ShooterAI;
  float AttackDistance = 2.0f;
  /// Full width of the attack cone in degrees.
  float Angle = 0.0f;
  float SearchIterationTime = 0.25f;
  int targetMask = 9;
  int obstacleMask = 10;
  /// Redrawn in [0.5, 2] on every attack tick.
  float AttackDelay = 1.0f;
  /// Exclusive upper bound of a hit.
  int maxDamage = 10;
  int minDamage = 5;
  RotwalkZombieStateManager* _stateManager = nullptr;
  bool isattackStart = false;
  bool hasAttacked = false;
  bool canAttack = false;
  bool isAttackingBarricades = false;
  float _timer = 0.0f;
  std::vector<engine::Ref<engine::Transform>> visibleTargets;

  /// Stores the references (the owner included).
  void Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav, engine::Animator* anim);
  /// Runs an attack search every SearchIterationTime seconds, in every state.
  engine::Routine SearchAttackTargetsRoutine(float phase = 1.0f);
  void SearchAttackTargets();
  /// One tick of the Attacking state (also run through hit reactions).
  void Attack();
  /// The attack clip's "AttackHit" event: the blow or bite of the running attack lands now,
  /// once per attack.
  void AttackHit();
  /// Lets the barricade go: no longer its zombie, no longer attacking it.
  void releaseBarricade();
  /// Horizontal direction at `angle` degrees, relative to the zombie's heading unless global.
  engine::Vec3 DirFromAngle(float angle, bool isAngleGlobal) const;

  static void reflect(engine::RecordBuilder<ZombieAttackBehaviour>& b) {
    b.field("AttackDistance", &ZombieAttackBehaviour::AttackDistance)
        .field("Angle", &ZombieAttackBehaviour::Angle)
        .field("SearchIterationTime", &ZombieAttackBehaviour::SearchIterationTime)
        .field("targetMask", &ZombieAttackBehaviour::targetMask)
        .field("obstacleMask", &ZombieAttackBehaviour::obstacleMask)
        .field("AttackDelay", &ZombieAttackBehaviour::AttackDelay)
        .field("maxDamage", &ZombieAttackBehaviour::maxDamage)
        .field("minDamage", &ZombieAttackBehaviour::minDamage);
  }

 private:
  bool isAttacking = false;
  void takeTarget(engine::Transform* t);
  void takeBarricade(Veltroop::DynamicBarricades* barricade);
  void clearChase();
  engine::Transform* activeTarget() const;
  void armNextAttack();
  /// Scales the bite by the zombie level's damage table.
  void scaleDamageToLevel();
  /// The player is the target and stands beyond the bite's reach.
  bool playerOutOfReach() const;
  void dealHit();
};

}  // namespace Rotwalk
