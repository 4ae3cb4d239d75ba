/*
 * Keeps what the spawner handed over at activation and, at the zombie's death, gives the wave
 * index and spawn point back to WaveSpawner::zombieLeft.
 */
#include "Rotwalk/SpawnHelper.h"

#include "Rotwalk/WaveSpawner.h"

namespace Rotwalk {

void SpawnHelper::reflect(engine::TypeBuilder<SpawnHelper>& t) {
  t.base<ZombieSpawnRecord>()
      .field("_myWave", &SpawnHelper::_myWave)
      .field("_mySpawnPoint", &SpawnHelper::_mySpawnPoint)
      .field("_waveSpawner", &SpawnHelper::_waveSpawner)
      .message("DetachFromWave", &SpawnHelper::DetachFromWave);
}

void SpawnHelper::Initialize(engine::Transform* t, int w, engine::Transform* p, WaveSpawner* ws) {
  Target.reset(t);
  _myWave = w;
  _mySpawnPoint.reset(p);
  _waveSpawner.reset(ws);
}

void SpawnHelper::DetachFromWave() {
  if (detached_ || !_waveSpawner) return;
  // Set before the call, so a repeated report cannot free the spawn point twice.
  detached_ = true;
  _waveSpawner->zombieLeft(*gameObject(), _myWave, _mySpawnPoint.get());
}

GF_REGISTER_COMPONENT(SpawnHelper, "Rotwalk.SpawnHelper");

}  // namespace Rotwalk
