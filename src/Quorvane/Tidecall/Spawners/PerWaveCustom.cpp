/*
 * Runs waves with fixed enemy amounts: awake repairs the counts, start looks up the picker, and
 * deploy creates groups entry by entry until the picker gives no valid index. A picked entry
 * supplies an equal share of its amount per deployment, plus the remainder in the last one. deploy
 * keeps references into enemyWaves across its waits, so that list must not be resized while it
 * runs.
 */
#include "Quorvane/Tidecall/Spawners/PerWaveCustom.h"

#include <algorithm>

#include "Quorvane/Tidecall/ComponentLookup.h"

namespace Quorvane::Tidecall::Spawners {

void PerWaveCustomEnemyCount::reflect(engine::RecordBuilder<PerWaveCustomEnemyCount>& r) {
  r.field("name", &PerWaveCustomEnemyCount::name)
      .field("gameObject", &PerWaveCustomEnemyCount::gameObject)
      .field("amount", &PerWaveCustomEnemyCount::amount)
      .field("groupSize", &PerWaveCustomEnemyCount::groupSize);
}

void PerWaveCustomSingleWave::reflect(engine::RecordBuilder<PerWaveCustomSingleWave>& r) {
  r.field("name", &PerWaveCustomSingleWave::name)
      .field("enemies", &PerWaveCustomSingleWave::enemies)
      .field("deployments", &PerWaveCustomSingleWave::deployments);
}

void PerWaveCustom::reflect(engine::TypeBuilder<PerWaveCustom>& t) { reflectPerWave(t); }

void PerWaveCustom::awake() {
  validateTimes();
  for (SingleWave& w : enemyWaves)
    for (EnemyCount& e : w.enemies) {
      // The amount is repaired first because it is the upper limit for groupSize on the next line.
      if (e.amount <= 0) e.amount = 1;
      if (e.groupSize > e.amount) e.groupSize = e.amount;
    }
  // Raises deployments and groupSize to at least 1; deploy divides by both.
  nameWaves(enemyWaves);
}

void PerWaveCustom::start() {
  PerWaveSpawner::start();
  spawnerPicker = findInterface<SpawnerPickers::ISpawnerPicker>(gameObject());
}

void PerWaveCustom::announceWaves() {
  for (const SingleWave& w : enemyWaves)
    for (const EnemyCount& e : w.enemies) {
      registerTemplate(e.gameObject.get());
      // Amounts go out entry by entry, so a listener has to add them up for the total.
      if (eventTotalEnemies) eventTotalEnemies->Raise(e.amount);
    }
}

engine::Routine PerWaveCustom::deploy(int wave) {
  const SingleWave& w = enemyWaves[static_cast<size_t>(wave)];
  if (!spawnerPicker) {
    engine::Log::warning(gameObject()->name() + ": PerWaveCustom without a spawner picker");
    co_return;
  }
  // Sent for every deployment, so a random-guaranteed picker clears its marks and offers all
  // entries again.
  spawnerPicker->SetListSize(static_cast<int>(w.enemies.size()));
  bool deploying = false;
  const EnemyCount* entry = nullptr;
  int toDeploy = 0, amountFullGroups = 0, deployedCount = 0, currentGroup = 0;
  for (;;) {
    if (!deploying) {
      const int index = spawnerPicker->GetIndex();
      if (index < 0 || index >= static_cast<int>(w.enemies.size())) {
        co_await engine::nextFrame();
        co_await engine::wait(spawnRate);
        break;
      }
      entry = &w.enemies[static_cast<size_t>(index)];
      // With amount 7, 2 deployments and groupSize 2, the first deployment creates 7 / 2 = 3
      // enemies: one full group of 2, then 3 % 2 = 1.
      toDeploy = entry->amount / w.deployments;
      amountFullGroups = toDeploy / entry->groupSize;
      // The remainder joins the last deployment after the full groups were counted.
      if (lastDeployment(w)) toDeploy += entry->amount % w.deployments;
      deployedCount = 0;
      currentGroup = 0;
      deploying = true;
    }
    if (toDeploy > 0) {
      const int size = currentGroup == amountFullGroups ? toDeploy % entry->groupSize : entry->groupSize;
      const int created = std::min(size, toDeploy - deployedCount);
      createGroup(entry->gameObject.get(), created);
      deployedCount += created;
      currentGroup += 1;
    }
    // A share of 0, as when amount is below the deployment count, ends the entry without a group
    // but still costs one wait.
    if (deployedCount >= toDeploy) deploying = false;
    co_await engine::wait(spawnRate);
  }
  endDeployment(wave, w);
}

}  // namespace Quorvane::Tidecall::Spawners

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Spawners::PerWaveCustom, "Quorvane.Tidecall.Spawners.PerWaveCustom");
