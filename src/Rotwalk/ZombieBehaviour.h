#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/nav/NavMeshAgent.h"

namespace Rotwalk {

class RotwalkZombieStateManager;

/// What every zombie behaviour object keeps of its owner: the manager, its navigation agent and
/// its animation controller. The agent and controller are weak: death may destroy them.
struct ZombieBehaviour {
  /// Stores the three references; called once by the manager at the zombie's creation.
  void Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav, engine::Animator* anim) {
    _mgr = mgr;
    _nav = nav;
    _anim = anim;
  }

 protected:
  RotwalkZombieStateManager* _mgr = nullptr;
  engine::Ref<engine::NavMeshAgent> _nav;
  engine::Ref<engine::Animator> _anim;
};

}  // namespace Rotwalk
