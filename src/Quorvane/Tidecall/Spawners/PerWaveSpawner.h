#pragma once
#include <vector>

#include "Quorvane/Tidecall/Spawners/SpawnerBase.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Quorvane::Tidecall::Spawners {

/// The wave bookkeeping of the per-wave spawners: which wave and deployment come next, and
/// what happens when a deployment ends. `Wave` is the spawner's wave record.
template <class Wave>
class PerWaveSpawner : public SpawnerBase {
 public:
  bool showWaveListControls = true, showEnemiesListControls = true;
  std::vector<Wave> enemyWaves;
  /// Range of the pause before an automatic next deployment, seconds.
  float minTimeForNextDeployment = 0.0f, maxTimeForNextDeployment = 0.0f;
  bool autoDeploy = true;
  /// Announces the enemies of every wave at start.
  engine::AssetRef<Events::IntEvent> eventTotalEnemies;
  int currentWave = 0;
  int currentDeployment = 1;
  std::vector<bool> waveCompletion;

  std::vector<Wave>& EnemyWaves() { return enemyWaves; }

  void StartWave() override {
    if (currentWave >= static_cast<int>(enemyWaves.size())) {
      engine::Log::info("Final wave already reached. No more waves left!");
      return;
    }
    runDeployment(deploy(currentWave));
  }
  void StartWave(int wave) override {
    if (wave < 0 || wave >= static_cast<int>(enemyWaves.size())) {
      engine::Log::error("Given wave number is invalid");
      return;
    }
    runDeployment(deploy(wave));
  }
  bool IsWaveCompleted(int wave) override {
    return wave >= 0 && wave < static_cast<int>(waveCompletion.size()) && waveCompletion[static_cast<size_t>(wave)];
  }

  void start() override {
    startBase();
    currentWave = 0;
    currentDeployment = 1;
    waveCompletion.assign(enemyWaves.size(), false);
    if (SetEndPoints()) announceWaves();
  }

 protected:
  template <class D>
  static void reflectPerWave(engine::TypeBuilder<D>& t) {
    reflectBase(t);
    t.field("showWaveListControls", &D::showWaveListControls)
        .field("showEnemiesListControls", &D::showEnemiesListControls)
        .field("enemyWaves", &D::enemyWaves)
        .field("minTimeForNextDeployment", &D::minTimeForNextDeployment)
        .field("maxTimeForNextDeployment", &D::maxTimeForNextDeployment)
        .field("autoDeploy", &D::autoDeploy)
        .field("eventTotalEnemies", &D::eventTotalEnemies)
        .field("currentWave", &D::currentWave)
        .field("currentDeployment", &D::currentDeployment);
    t.message("StartWave", static_cast<void (D::*)()>(&D::StartWave));
  }
  /// The deployment routine of wave `wave` (index checked by the caller).
  virtual engine::Routine deploy(int wave) = 0;
  /// Registers every wave's templates with the end points and announces the totals.
  virtual void announceWaves() = 0;

  /// Checked content: rates and pause range, then every wave and entry.
  void validateTimes() {
    validateRate(false);
    if (minTimeForNextDeployment < 0.0f) minTimeForNextDeployment = 0.0f;
    if (minTimeForNextDeployment > maxTimeForNextDeployment) minTimeForNextDeployment = maxTimeForNextDeployment;
  }
  bool lastDeployment(const Wave& w) const { return w.deployments != 1 && currentDeployment == w.deployments; }

  /// Completes the wave after its last deployment, else schedules the next one.
  void endDeployment(int wave, const Wave& w) {
    if (currentDeployment >= w.deployments) {
      currentWave += 1;
      currentDeployment = 1;
      waveCompletion[static_cast<size_t>(wave)] = true;
      reportFinished();
      return;
    }
    currentDeployment += 1;
    if (autoDeploy) invoke("StartWave", engine::Random::range(minTimeForNextDeployment, maxTimeForNextDeployment));
  }
};

/// Names and checks shared by the wave records: "Wave n", at least one deployment.
template <class Wave>
void nameWaves(std::vector<Wave>& waves) {
  for (size_t i = 0; i < waves.size(); ++i) {
    waves[i].name = "Wave " + std::to_string(i + 1);
    if (waves[i].deployments <= 0) waves[i].deployments = 1;
    for (size_t e = 0; e < waves[i].enemies.size(); ++e) {
      waves[i].enemies[e].name = "Enemy " + std::to_string(e + 1);
      if (waves[i].enemies[e].groupSize <= 0) waves[i].enemies[e].groupSize = 1;
    }
  }
}

}  // namespace Quorvane::Tidecall::Spawners
