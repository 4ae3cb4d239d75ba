/*
 * Ties animation states to zombie motion through one animator parameter.
 */
#pragma once
#include "platform/anim/StateMachineBehaviour.h"

namespace Rotwalk {

/// On the hit-reaction states: holds "DisableMotion" while they play.
class ToggleZombieMotion : public engine::StateMachineBehaviour {
 public:
  // When false, entering the state leaves DisableMotion as it was; leaving the state still clears
  // it.
  bool disableMotionWhileHit = true;

  void onStateEnter(engine::Animator& anim, const engine::AnimStateInfo&, int) override;
  void onStateExit(engine::Animator& anim, const engine::AnimStateInfo&, int) override;

  static void reflect(engine::RecordBuilder<ToggleZombieMotion>& b) {
    b.field("disableMotionWhileHit", &ToggleZombieMotion::disableMotionWhileHit);
  }
};

}  // namespace Rotwalk
