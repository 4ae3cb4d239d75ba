/*
 * Runs waves of a fixed total size whose groups are drawn at random from the listed enemies. awake
 * repairs the sizes, and deploy works off this deployment's share of the pool group by group,
 * waiting spawnRate after each, before it hands over to endDeployment.
 */
#include "Quorvane/Tidecall/Spawners/PerWaveRandomPool.h"

#include <algorithm>

namespace Quorvane::Tidecall::Spawners {

void PerWaveRandomPoolEnemyCount::reflect(engine::RecordBuilder<PerWaveRandomPoolEnemyCount>& r) {
  r.field("name", &PerWaveRandomPoolEnemyCount::name)
      .field("gameObject", &PerWaveRandomPoolEnemyCount::gameObject)
      .field("groupSize", &PerWaveRandomPoolEnemyCount::groupSize);
}

void PerWaveRandomPoolSingleWave::reflect(engine::RecordBuilder<PerWaveRandomPoolSingleWave>& r) {
  r.field("name", &PerWaveRandomPoolSingleWave::name)
      .field("enemies", &PerWaveRandomPoolSingleWave::enemies)
      .field("poolSize", &PerWaveRandomPoolSingleWave::poolSize)
      .field("deployments", &PerWaveRandomPoolSingleWave::deployments);
}

void PerWaveRandomPool::reflect(engine::TypeBuilder<PerWaveRandomPool>& t) { reflectPerWave(t); }

void PerWaveRandomPool::awake() {
  validateTimes();
  for (SingleWave& w : enemyWaves) {
    // Repaired before the group sizes, which are capped by it.
    if (w.poolSize <= 0) w.poolSize = 1;
    for (EnemyCount& e : w.enemies) e.groupSize = std::min(e.groupSize, w.poolSize);
  }
  nameWaves(enemyWaves);
}

void PerWaveRandomPool::announceWaves() {
  for (const SingleWave& w : enemyWaves) {
    for (const EnemyCount& e : w.enemies) registerTemplate(e.gameObject.get());
    // One value per wave, since the mix of enemies is not known until deploy draws it.
    if (eventTotalEnemies) eventTotalEnemies->Raise(w.poolSize);
  }
}

engine::Routine PerWaveRandomPool::deploy(int wave) {
  const SingleWave& w = enemyWaves[static_cast<size_t>(wave)];
  // A pool of 10 over 3 deployments gives 3, 3 and, with the remainder, 4.
  int toDeploy = w.poolSize / w.deployments;
  if (lastDeployment(w)) toDeploy += w.poolSize % w.deployments;
  int deployed = 0;
  // A wave without entries skips the loop and ends its deployment without waiting.
  while (deployed < toDeploy && !w.enemies.empty()) {
    const int left = toDeploy - deployed;
    const EnemyCount& e = w.enemies[static_cast<size_t>(engine::Random::range(0, static_cast<int>(w.enemies.size())))];
    // The last group shrinks to fit: a share of 3 with groupSize 2 gives 2, then 1.
    const int size = std::min(std::max(e.groupSize, 1), left);
    createGroup(e.gameObject.get(), size);
    // Counted even when createGroup creates nothing, as with a null template, so the loop still
    // ends.
    deployed += size;
    co_await engine::wait(spawnRate);
  }
  endDeployment(wave, w);
}

}  // namespace Quorvane::Tidecall::Spawners

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Spawners::PerWaveRandomPool, "Quorvane.Tidecall.Spawners.PerWaveRandomPool");
