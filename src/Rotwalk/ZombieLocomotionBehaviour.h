#pragma once
#include "platform/core/FieldTraits.h"
#include "platform/nav/NavMeshAgent.h"

namespace Rotwalk {

/// Movement settings and the walk blend every behaviour moves toward its own target.
struct ZombieLocomotionBehaviour {
  engine::Ref<engine::NavMeshAgent> RotwalkAgent;
  /// The value last written to "Vertical".
  float walkAnimation = 0.0f;
  bool mirrorLocomotion = false;
  bool useTurnOnSpot = true;
  float PatrolAngleThreshold = 65.0f;
  float ChaseAngleThreshold = 150.0f;

  static void reflect(engine::RecordBuilder<ZombieLocomotionBehaviour>& b) {
    b.field("walkAnimation", &ZombieLocomotionBehaviour::walkAnimation)
        .field("mirrorLocomotion", &ZombieLocomotionBehaviour::mirrorLocomotion)
        .field("useTurnOnSpot", &ZombieLocomotionBehaviour::useTurnOnSpot)
        .field("PatrolAngleThreshold", &ZombieLocomotionBehaviour::PatrolAngleThreshold)
        .field("ChaseAngleThreshold", &ZombieLocomotionBehaviour::ChaseAngleThreshold);
  }
};

}  // namespace Rotwalk
