#pragma once
#include "Rotwalk/ZombieSpawnRecord.h"

namespace Rotwalk {

class WaveSpawner;

/// The spawn record of a wave zombie: whom it chases (`Target`), which wave it belongs to and
/// the spawn point it holds. The zombie's state manager calls DetachFromWave at death.
class SpawnHelper : public ZombieSpawnRecord {
 public:
  int _myWave = 0;
  engine::Ref<engine::Transform> _mySpawnPoint;
  engine::Ref<WaveSpawner> _waveSpawner;

  void Initialize(engine::Transform* t, int w, engine::Transform* p, WaveSpawner* ws);
  /// At the zombie's death: frees its spawn point, leaves its wave and lets the spawner go on.
  /// Only the first call counts.
  void DetachFromWave() override;

  static void reflect(engine::TypeBuilder<SpawnHelper>& t);

 private:
  bool detached_ = false;
};

}  // namespace Rotwalk
