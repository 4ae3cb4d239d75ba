#pragma once
#include "platform/core/Component.h"

namespace engine {
class Button;
}

namespace Quorvane::Tidecall {
class WaveManager;
}

namespace Quorvane::Tidecall::Demo {

/// Gates the spawn button: off while waves run, on again once every spawner is done and no
/// spawned enemy is left under the manager's object.
class ManagerSpawnButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<WaveManager> waveManager;

  /// Bound to the finished channel: a started, unfinished round switches the button off.
  void SetButtonInteractable(bool val);

  static void reflect(engine::TypeBuilder<ManagerSpawnButton>& t);
  void start() override;
  void update() override;
};

}  // namespace Quorvane::Tidecall::Demo
