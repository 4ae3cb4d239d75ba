#pragma once
#include "platform/core/Component.h"

namespace Rotwalk {

/// What a zombie reads of the record its wave spawner attaches: the target to chase and the
/// report of its death. The wave spawner's own record derives from this; a zombie carrying any
/// record ignores noises and waypoints and always chases `Target`.
class ZombieSpawnRecord : public engine::Component {
 public:
  engine::Ref<engine::Transform> Target;

  /// Called once when the zombie dies: release the spawn point and leave the wave.
  virtual void DetachFromWave() {}

  static void reflect(engine::TypeBuilder<ZombieSpawnRecord>& t) { t.field("Target", &ZombieSpawnRecord::Target); }
};

}  // namespace Rotwalk
