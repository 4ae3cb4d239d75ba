#pragma once
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Object.h"

namespace Rotwalk {

class RotwalkZombieStateManager;

/// On the attack states: flags the attack and opens the damage window between two points of it.
class ZombieAttack : public engine::StateMachineBehaviour {
 public:
  float attackStartTime = 0.0f;
  float attackEndTime = 1.0f;

  void onStateEnter(engine::Animator& anim, const engine::AnimStateInfo&, int) override;
  void onStateUpdate(engine::Animator& anim, const engine::AnimStateInfo& info, int) override;
  void onStateExit(engine::Animator& anim, const engine::AnimStateInfo&, int) override;

  static void reflect(engine::RecordBuilder<ZombieAttack>& b) {
    b.field("attackStartTime", &ZombieAttack::attackStartTime).field("attackEndTime", &ZombieAttack::attackEndTime);
  }

 private:
  engine::Ref<RotwalkZombieStateManager> zombie_;
};

}  // namespace Rotwalk
