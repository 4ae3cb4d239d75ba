#pragma once
#include <string>
#include <vector>

#include "Quorvane/Tidecall/Spawners/SpawnerBase.h"

namespace Quorvane::Tidecall::Spawners {

struct TimedSpawnerEnemyWithWeight {
  std::string name;
  engine::Ref<engine::GameObject> gameObject;
  int groupSize = 1;
  /// Share of the draws; 0 never.
  int weight = 1;
  static void reflect(engine::RecordBuilder<TimedSpawnerEnemyWithWeight>& r);
};

/// No waves: groups of weighted-random enemies for `maxTime` seconds, or endlessly.
class TimedSpawner : public SpawnerBase {
 public:
  using EnemyWithWeight = TimedSpawnerEnemyWithWeight;

  bool showEnemiesListControls = true;
  std::vector<EnemyWithWeight> enemyList;
  /// Seconds of spawning; 0 spawns until stopped. Not restored: a later start ends at once.
  float maxTime = 0.0f;
  bool isEndless = false;

  std::vector<EnemyWithWeight>& EnemyList() { return enemyList; }
  float MaxTime() const { return maxTime; }

  void StartWave() override;
  /// Timed spawners have no waves: starts spawning unless it already runs.
  void StartWave(int wave) override;
  bool IsWaveCompleted(int) override { return !waveInProgress; }
  /// The weighted choice of an entry; -1 when none was chosen (all weights 0).
  int GetEnemyIndex() const;

  static void reflect(engine::TypeBuilder<TimedSpawner>& t);
  void awake() override;
  void start() override;
  void update() override;

 private:
  engine::Routine deploy();
};

}  // namespace Quorvane::Tidecall::Spawners
