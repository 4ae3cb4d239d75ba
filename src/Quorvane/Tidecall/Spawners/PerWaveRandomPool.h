#pragma once
#include <string>

#include "Quorvane/Tidecall/Spawners/PerWaveSpawner.h"

namespace Quorvane::Tidecall::Spawners {

/// One enemy kind a PerWaveRandomPool wave draws from.
struct PerWaveRandomPoolEnemyCount {
  std::string name;
  engine::Ref<engine::GameObject> gameObject;
  int groupSize = 1;
  static void reflect(engine::RecordBuilder<PerWaveRandomPoolEnemyCount>& r);
};

struct PerWaveRandomPoolSingleWave {
  std::string name;
  std::vector<PerWaveRandomPoolEnemyCount> enemies;
  /// Enemies per wave.
  int poolSize = 1;
  int deployments = 1;
  static void reflect(engine::RecordBuilder<PerWaveRandomPoolSingleWave>& r);
};

/// Per wave, a pool of enemies split over the deployments; every group is of a uniformly
/// random entry.
class PerWaveRandomPool : public PerWaveSpawner<PerWaveRandomPoolSingleWave> {
 public:
  using EnemyCount = PerWaveRandomPoolEnemyCount;
  using SingleWave = PerWaveRandomPoolSingleWave;

  static void reflect(engine::TypeBuilder<PerWaveRandomPool>& t);
  void awake() override;

 protected:
  engine::Routine deploy(int wave) override;
  void announceWaves() override;
};

}  // namespace Quorvane::Tidecall::Spawners
