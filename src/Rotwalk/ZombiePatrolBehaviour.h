#pragma once
#include "Rotwalk/ZombieBehaviour.h"
#include "Rotwalk/WaypointsPath.h"
#include "platform/core/FieldTraits.h"

namespace Rotwalk {

/// Walking a waypoint path in list order, waiting PatrolDelay seconds at each point.
struct ZombiePatrolBehaviour : ZombieBehaviour {
  engine::Ref<WaypointsPath> PatrolPath;
  /// "Vertical" while patrolling.
  float PatrolAnimation = 1.0f;
  float PatrolDelay = 3.0f;
  /// Forces the next waypoint to be chosen.
  bool resetPath = false;
  int currentWaypoint = 0;
  int nextWaypoint = 0;

  /// One tick of the Patrolling state.
  void Patrol();

  static void reflect(engine::RecordBuilder<ZombiePatrolBehaviour>& b) {
    b.field("PatrolPath", &ZombiePatrolBehaviour::PatrolPath)
        .field("PatrolAnimation", &ZombiePatrolBehaviour::PatrolAnimation)
        .field("PatrolDelay", &ZombiePatrolBehaviour::PatrolDelay)
        .field("resetPath", &ZombiePatrolBehaviour::resetPath)
        .field("currentWaypoint", &ZombiePatrolBehaviour::currentWaypoint)
        .field("nextWaypoint", &ZombiePatrolBehaviour::nextWaypoint);
  }

 private:
  void turnOrWalk();
  bool stillWalking() const;
};

}  // namespace Rotwalk
