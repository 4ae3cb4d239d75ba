#pragma once
#include <vector>

#include "Quorvane/Tidecall/Events/IntEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall::Demo {

/// A spawned enemy that leaves when it touches a goal volume; leaving (or any disabling)
/// lowers the alive count by one.
class DestroyWhenCollisionWithLayer : public engine::Component {
 public:
  /// Layer numbers of the volumes that remove this object.
  std::vector<int> layersToCollideWith;
  engine::AssetRef<Events::IntEvent> eventAliveEnemies;

  static void reflect(engine::TypeBuilder<DestroyWhenCollisionWithLayer>& t);
  void onTriggerEnter(engine::Collider* other) override;
  void onDisable() override;
};

}  // namespace Quorvane::Tidecall::Demo
