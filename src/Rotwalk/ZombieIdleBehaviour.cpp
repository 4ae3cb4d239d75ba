/*
 * Holds a zombie in place while the manager's delay timer fills. Each tick stops the agent, eases
 * the walk blend toward 0 and clears the chase target, so that no old target is carried into the
 * next state. The timer stops growing once it reaches PatrolDelay.
 */
#include "Rotwalk/ZombieIdleBehaviour.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieMath.h"
#include "platform/core/Clock.h"

namespace Rotwalk {

void ZombieIdleBehaviour::Initialize(RotwalkZombieStateManager* mgr, engine::NavMeshAgent* nav,
                                     engine::Animator* anim) {
  ZombieBehaviour::Initialize(mgr, nav, anim);
  if (anim) anim->setFloat("idleAnimation", idleAnimation);
}

void ZombieIdleBehaviour::Idle() {
  if (engine::NavMeshAgent* nav = _nav.get()) nav->setIsStopped(true);
  ZombieMath::blendWalk(_mgr->Locomotion, _anim.get(), 0.0f, idleTransitionDuration);
  if (engine::Animator* anim = _anim.get()) anim->applyRootMotion = false;
  _mgr->chaseBehaviour.currentChasingTargetTag.clear();
  _mgr->chaseBehaviour.targetPosition = nullptr;
  if (_mgr->_globalDelayTimer < _mgr->patrolBehaviour.PatrolDelay) _mgr->_globalDelayTimer += engine::Time::deltaTime();
}

}  // namespace Rotwalk
