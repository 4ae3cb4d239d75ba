#pragma once
#include "platform/core/FieldTraits.h"
#include "platform/core/Transform.h"

namespace Rotwalk {

/// A place where wave zombies appear, and how many of them it may hold alive at once.
struct WaveSpawnPoint {
  engine::Ref<engine::Transform> SpawnPoint;
  int maxAllowed = 2;
  /// Zombies activated here that are still alive.
  int currentlySpawned = 0;

  bool hasRoom() const { return currentlySpawned < maxAllowed; }

  static void reflect(engine::RecordBuilder<WaveSpawnPoint>& r) {
    r.field("SpawnPoint", &WaveSpawnPoint::SpawnPoint)
        .field("maxAllowed", &WaveSpawnPoint::maxAllowed)
        .range(1, 1000)  // a point that holds nobody strands the wave
        .field("currentlySpawned", &WaveSpawnPoint::currentlySpawned);
  }
};

}  // namespace Rotwalk
