/*
 * Clears the turn request on entry, so that it is used once, and keeps "ZombieIsTurning" true from
 * entry to exit of the turn.
 */
#include "Rotwalk/ZombieTurnOnSpot.h"

#include "platform/anim/Animator.h"

namespace Rotwalk {

void ZombieTurnOnSpot::onStateEnter(engine::Animator& anim, const engine::AnimStateInfo&, int) {
  anim.setInt("ZombieTurn", 0);
  anim.setBool("ZombieIsTurning", true);
}

void ZombieTurnOnSpot::onStateExit(engine::Animator& anim, const engine::AnimStateInfo&, int) {
  anim.setBool("ZombieIsTurning", false);
}

GF_REGISTER_STATE_HOOK(ZombieTurnOnSpot, "ZombieTurnOnSpot");

}  // namespace Rotwalk
