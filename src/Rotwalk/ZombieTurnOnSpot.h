#pragma once
#include "platform/anim/StateMachineBehaviour.h"

namespace Rotwalk {

/// On the turn-on-spot states: consumes the turn request and flags the turn while it plays.
class ZombieTurnOnSpot : public engine::StateMachineBehaviour {
 public:
  void onStateEnter(engine::Animator& anim, const engine::AnimStateInfo&, int) override;
  void onStateExit(engine::Animator& anim, const engine::AnimStateInfo&, int) override;
};

}  // namespace Rotwalk
