#pragma once
#include "platform/core/Component.h"

namespace Rotwalk {

/// The state machine every zombie carries; it also keeps the process-wide zombie kill count.
class RotwalkZombieStateManager : public engine::Component {
 public:
  /// Zombies killed since the level run last reset it (every level start sets it to 0).
  static int ZOMBIE_DIE_COUNT;

  static void reflect(engine::TypeBuilder<RotwalkZombieStateManager>&) {}
};

}  // namespace Rotwalk
