/*
 * Starts a wave on every listed configurator's spawner and tracks when they are done.
 * StartAllConfigWaves clears the totals and then starts the spawners; later SpawnerFinished
 * reports trigger a fresh count over the same list. Reports before the first start are ignored.
 */
#include "Quorvane/Tidecall/WaveManager.h"

#include "Quorvane/Tidecall/Spawners/ISpawner.h"
#include "Quorvane/Tidecall/WaveConfigurator.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

namespace Quorvane::Tidecall {

namespace {
Spawners::ISpawner* spawnerOf(const engine::Ref<WaveConfigurator>& config) {
  if (!config) return nullptr;
  // The spawner pointer is looked up on first use, so a configurator whose references were not
  // filled yet still works.
  if (!config->SpawnerScript()) config->UpdateScriptReferences();
  return config->SpawnerScript();
}
}  // namespace

void WaveManager::reflect(engine::TypeBuilder<WaveManager>& t) {
  t.field("autoFindConfigs", &WaveManager::autoFindConfigs)
      .field("showListControls", &WaveManager::showListControls)
      .field("waveConfigurators", &WaveManager::waveConfigurators)
      .message("StartAllConfigWaves", &WaveManager::StartAllConfigWaves)
      .message("SpawnerFinished", &WaveManager::SpawnerFinished);
}

void WaveManager::start() {
  if (!autoFindConfigs) return;
  for (WaveConfigurator* config : engine::findObjectsOfType<WaveConfigurator>()) waveConfigurators.emplace_back(config);
}

void WaveManager::StartAllConfigWaves(int wave) {
  // The flags are reset before the loop, so a report arriving from inside StartWave is counted and
  // not wiped afterwards.
  spawnersStarted_ = true;
  amountSpawnersFinished_ = 0;
  spawnersFinished_ = false;
  for (const auto& config : waveConfigurators) {
    Spawners::ISpawner* spawner = spawnerOf(config);
    if (!spawner) {
      engine::Log::warning(gameObject()->name() + ": a wave configurator without a spawner");
      continue;
    }
    if (wave == -1) spawner->StartWave();
    else spawner->StartWave(wave);
  }
}

void WaveManager::SpawnerFinished(bool val) {
  if (!val || !spawnersStarted_) return;
  // Counting afresh keeps repeated reports from one spawner from adding up. With three spawners,
  // two done gives 2 and false; the third gives 3 and true.
  int finished = 0;
  for (const auto& config : waveConfigurators)
    if (Spawners::ISpawner* spawner = spawnerOf(config); spawner && spawner->IsSpawnerDone()) ++finished;
  amountSpawnersFinished_ = finished;
  spawnersFinished_ = finished == static_cast<int>(waveConfigurators.size());
}

}  // namespace Quorvane::Tidecall

GF_REGISTER_COMPONENT(Quorvane::Tidecall::WaveManager, "Quorvane.Tidecall.WaveManager");
