/*
 * Raises an animator flag when a state is entered, if the option allows it, and lowers it on exit
 * whatever the option says.
 */
#include "Rotwalk/ToggleZombieMotion.h"

#include "platform/anim/Animator.h"

namespace Rotwalk {

void ToggleZombieMotion::onStateEnter(engine::Animator& anim, const engine::AnimStateInfo&, int) {
  if (disableMotionWhileHit) anim.setBool("DisableMotion", true);
}

void ToggleZombieMotion::onStateExit(engine::Animator& anim, const engine::AnimStateInfo&, int) {
  anim.setBool("DisableMotion", false);
}

GF_REGISTER_STATE_HOOK(ToggleZombieMotion, "ToggleZombieMotion");

}  // namespace Rotwalk
