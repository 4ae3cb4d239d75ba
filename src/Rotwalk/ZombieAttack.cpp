/*
 * Mirrors an attack animation state into the animator's isAttacking flag and, on each update, into
 * the owning zombie's canAttack flag, which ZombieAttackBehaviour::Attack tests before a hit.
 */
#include "Rotwalk/ZombieAttack.h"

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/anim/Animator.h"

namespace Rotwalk {

void ZombieAttack::onStateEnter(engine::Animator& anim, const engine::AnimStateInfo&, int) {
  anim.setBool("isAttacking", true);
  zombie_ = anim.getComponentInParent<RotwalkZombieStateManager>();
}

void ZombieAttack::onStateUpdate(engine::Animator&, const engine::AnimStateInfo& info, int) {
  // Half-open window: with 0.3 and 0.6, canAttack is true at 0.3 and false at 0.6.
  if (RotwalkZombieStateManager* mgr = zombie_.get())
    mgr->attackBehaviour.canAttack = info.normalizedTime >= attackStartTime && info.normalizedTime < attackEndTime;
}

void ZombieAttack::onStateExit(engine::Animator& anim, const engine::AnimStateInfo&, int) {
  anim.setBool("isAttacking", false);
}

GF_REGISTER_STATE_HOOK(ZombieAttack, "ZombieAttack");

}  // namespace Rotwalk
