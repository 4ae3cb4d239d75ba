#pragma once
#include <vector>

#include "Rotwalk/DrawGizmos.h"
#include "Rotwalk/RotwalkZombieHealth.h"
#include "Rotwalk/RotwalkZombieSFX.h"
#include "Rotwalk/ZombieAttackBehaviour.h"
#include "Rotwalk/ZombieChaseTargetBehaviour.h"
#include "Rotwalk/ZombieEatingBehaviour.h"
#include "Rotwalk/ZombieIdleBehaviour.h"
#include "Rotwalk/ZombieLocomotionBehaviour.h"
#include "Rotwalk/ZombieOffMeshBehaviour.h"
#include "Rotwalk/ZombiePatrolBehaviour.h"
#include "Rotwalk/ZombieSightBehaviour.h"
#include "Rotwalk/ZombieSpawnRecord.h"
#include "Rotwalk/ZombieStates.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Rotwalk {

/// The state machine every zombie carries: it owns the behaviour objects, decides the state once
/// per physics tick and runs it, reacts to what its triggers touch, and carries out death. It
/// also keeps the process-wide zombie kill count.
class RotwalkZombieStateManager : public engine::Component {
 public:
  /// Zombies killed since the level run last reset it (every level start sets it to 0).
  static int ZOMBIE_DIE_COUNT;

  ZombieStates currentZombieState = ZombieStates::Idle;
  ZombieLocomotionBehaviour Locomotion;
  ZombieIdleBehaviour idleBehaviour;
  ZombiePatrolBehaviour patrolBehaviour;
  ZombieSightBehaviour sightBehaviour;
  ZombieChaseTargetBehaviour chaseBehaviour;
  ZombieAttackBehaviour attackBehaviour;
  ZombieEatingBehaviour eatingBehaviour;
  ZombieOffMeshBehaviour offmeshBehaviour;
  DrawGizmos drawGizmos;
  RotwalkZombieHealth ZombieHealthStats;
  RotwalkZombieSFX ZombieSFX;
  /// Seconds spent idling; idle and patrol alternate on it.
  float _globalDelayTimer = 0.0f;
  std::vector<engine::Ref<engine::Rigidbody>> AllChildRBodies;
  std::vector<engine::Ref<engine::Collider>> AllColliders;
  engine::Ref<engine::GameObject> bloodParticles;
  /// Navigation speed in patrol and chase; a hit reaction of a chasing zombie sets it to 2.
  float zombieSpeed = 0.1f;
  /// The player; only the range test of attacks outside zombie mode reads it.
  engine::Ref<engine::Transform> playerpos;

  /// Shows the blood effect of a shot (right after the health intake).
  void OnHitParticle();
  /// Starts crossing the link the agent stands on, once per link.
  void TraverseOffMesh();
  /// Sends a chasing zombie to where `p` was last seen.
  void SetLastPlayerPositionVector(engine::Transform* p);
  /// Arrived at a waypoint or marker: stop and idle.
  void OnDestinationReached();
  /// The death sequence; every call counts one kill.
  void Die();
  /// Death as a ragdoll thrown by an explosion of `force` at `pos` within `radius`.
  void PerformRagdollDeath(float force, const engine::Vec3& pos, float radius);

  engine::Animator* animator() const { return anim_.get(); }
  engine::NavMeshAgent* agent() const { return Locomotion.RotwalkAgent.get(); }
  /// The wave spawner's record on this zombie, or null.
  ZombieSpawnRecord* spawnRecord() const;

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider* other) override;
  void onTriggerExit(engine::Collider* other) override;
  void onAnimatorMove() override;
  void onAnimatorIK(int layer) override;
  void onDestroy() override;

  static void reflect(engine::TypeBuilder<RotwalkZombieStateManager>& t);

 private:
  void IdentifyStates();
  void SetState();
  void gatherBodies();
  void playDeathAnimation();
  void startFade();
  void reportKill();
  engine::Routine MoanRoutine();
  engine::Routine DetailRoutine();
  engine::Transform* playerTransform();
  void keepOutOfThePlayersFace();

  engine::Ref<engine::Animator> anim_;
  engine::Ref<ZombieSpawnRecord> spawnRecord_;
  engine::Ref<engine::Transform> player_;
  bool playerLookedUp_ = false;
  bool dead_ = false;
};

}  // namespace Rotwalk
