#pragma once
#include "Rotwalk/ZombieBehaviour.h"
#include "platform/core/FieldTraits.h"

namespace Rotwalk {

/// Standing still between patrols; counts the manager's idle time up to the patrol delay.
struct ZombieIdleBehaviour : ZombieBehaviour {
  /// Rate of the blend toward standing.
  float idleTransitionDuration = 5.0f;
  /// Idle variant written to "idleAnimation".
  float idleAnimation = 0.0f;

  /// Stores the references and picks the idle variant.
  void Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav, engine::Animator* anim);
  /// One tick of the Idle state.
  void Idle();

  static void reflect(engine::RecordBuilder<ZombieIdleBehaviour>& b) {
    b.field("idleTransitionDuration", &ZombieIdleBehaviour::idleTransitionDuration)
        .field("idleAnimation", &ZombieIdleBehaviour::idleAnimation);
  }
};

}  // namespace Rotwalk
