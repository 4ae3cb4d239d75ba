#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace Quorvane::Tidecall {

class WaveConfigurator;

/// Starts the waves of every configurator together and learns when all spawners are done.
class WaveManager : public engine::Component {
 public:
  /// Append every configurator of the scene at start.
  bool autoFindConfigs = true;
  /// Editor only.
  bool showListControls = true;
  std::vector<engine::Ref<WaveConfigurator>> waveConfigurators;

  std::vector<engine::Ref<WaveConfigurator>>& WaveConfigurators() { return waveConfigurators; }
  bool SpawnersStarted() const { return spawnersStarted_; }
  int AmountSpawnersFinished() const { return amountSpawnersFinished_; }
  bool SpawnersFinished() const { return spawnersFinished_; }

  /// Starts wave `wave` on every spawner, or each spawner's next wave when `wave` is -1.
  void StartAllConfigWaves(int wave);
  /// A spawner's finished report; recounts the finished spawners when `val` is true.
  void SpawnerFinished(bool val);

  static void reflect(engine::TypeBuilder<WaveManager>& t);
  void start() override;

 private:
  bool spawnersStarted_ = false;
  int amountSpawnersFinished_ = 0;
  bool spawnersFinished_ = false;
};

}  // namespace Quorvane::Tidecall
