#pragma once
#include <string>

#include "Rotwalk/ZombieBehaviour.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/Transform.h"

namespace Rotwalk {

/// Following a target by priority: the player, a noise, food, or the last place a target was seen.
struct ZombieChaseTargetBehaviour : ZombieBehaviour {
  /// Runs while chasing (the hit reaction sets the speed, this the blend).
  bool hitZombie = false;
  std::string currentChasingTargetTag;
  engine::Ref<engine::Transform> targetPosition;
  float chaseAnimation = 2.0f;
  bool useHeadTrack = true;
  /// "Last Known Position": an inactive "Destination" trigger made at initialisation.
  engine::Ref<engine::GameObject> lastPlayerPosition;

  /// Stores the references and creates the last-position marker.
  void Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav, engine::Animator* anim);
  /// One tick of the Chasing state.
  void Chase();
  /// Target acceptance for something seen or heard.
  void CanChaseThisTarget(engine::Transform* t);

  static void reflect(engine::RecordBuilder<ZombieChaseTargetBehaviour>& b) {
    b.field("hitZombie", &ZombieChaseTargetBehaviour::hitZombie)
        .field("currentChasingTargetTag", &ZombieChaseTargetBehaviour::currentChasingTargetTag)
        .field("chaseAnimation", &ZombieChaseTargetBehaviour::chaseAnimation)
        .field("useHeadTrack", &ZombieChaseTargetBehaviour::useHeadTrack);
  }

 private:
  bool arrivedAtMarker(const engine::NavMeshAgent& nav, const engine::Transform& target) const;
  /// Counts how long the agent has stood still while it should be moving.
  void trackStillness(const engine::NavMeshAgent& nav);
  /// A zombie held short of the player walks round to another side of it for a while.
  bool followDetour(engine::NavMeshAgent& nav, const engine::Transform& target);
  /// Near the reserved food the zombie starts to eat; held away from it, it gives the food up.
  bool settleFood(const engine::NavMeshAgent& nav, const engine::Transform& food);
  bool foodIsWanted(engine::Transform* t) const;
  void acceptFood(engine::Transform* t);
  void acceptGeneric(engine::Transform* t);

  engine::Ref<engine::Transform> stillTarget_;
  float stillFor_ = 0.0f;
  float detourLeft_ = 0.0f;
  engine::Vec3 detourPoint_{0.0f};
  engine::Vec3 requested_{0.0f};
  bool hasRequested_ = false;
};

}  // namespace Rotwalk
