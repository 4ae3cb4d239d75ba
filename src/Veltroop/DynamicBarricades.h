#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace Rotwalk {
class RotwalkZombieStateManager;
}

namespace Veltroop {

/// A barricade of planks that zombies tear down one part per hit; it stops holding them once
/// every part is gone.
class DynamicBarricades : public engine::Component {
 public:
  /// The parts, removed from the last to the first.
  std::vector<engine::Ref<engine::GameObject>> parts;
  /// Seconds a torn-off part lies on the ground before it goes.
  float partLifetime = 3.0f;
  /// Every part has been removed.
  bool allDequed = false;
  /// The zombie tearing at it.
  engine::Ref<Rotwalk::RotwalkZombieStateManager> Zombie;

  void start() override;
  /// Tears off the next part; the last one sets allDequed.
  engine::Routine DequeBarricade();
  /// Parts still in place.
  int remainingParts() const;

  static void reflect(engine::TypeBuilder<DynamicBarricades>& t);

 private:
  void tearOff(engine::GameObject* part);
};

}  // namespace Veltroop
