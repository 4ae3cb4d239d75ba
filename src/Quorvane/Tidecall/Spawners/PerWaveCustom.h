#pragma once
#include <string>

#include "Quorvane/Tidecall/Spawners/PerWaveSpawner.h"
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/ISpawnerPicker.h"

namespace Quorvane::Tidecall::Spawners {

/// One enemy entry of a PerWaveCustom wave.
struct PerWaveCustomEnemyCount {
  std::string name;
  engine::Ref<engine::GameObject> gameObject;
  /// Enemies of this entry per wave.
  int amount = 1;
  int groupSize = 1;
  static void reflect(engine::RecordBuilder<PerWaveCustomEnemyCount>& r);
};

struct PerWaveCustomSingleWave {
  std::string name;
  std::vector<PerWaveCustomEnemyCount> enemies;
  int deployments = 1;
  static void reflect(engine::RecordBuilder<PerWaveCustomSingleWave>& r);
};

/// Per wave, an exact amount of each listed enemy, spread over the wave's deployments; the
/// entries of one deployment come in the order the spawner picker gives, in groups.
class PerWaveCustom : public PerWaveSpawner<PerWaveCustomSingleWave> {
 public:
  using EnemyCount = PerWaveCustomEnemyCount;
  using SingleWave = PerWaveCustomSingleWave;

  SpawnerPickers::ISpawnerPicker* spawnerPicker = nullptr;

  static void reflect(engine::TypeBuilder<PerWaveCustom>& t);
  void awake() override;
  void start() override;

 protected:
  engine::Routine deploy(int wave) override;
  void announceWaves() override;
};

}  // namespace Quorvane::Tidecall::Spawners
