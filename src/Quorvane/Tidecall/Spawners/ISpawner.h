#pragma once

namespace engine {
class GameObject;
}

namespace Quorvane::Tidecall::Spawners {

/// What the wave manager and automatic deployment drive a spawner through.
class ISpawner {
 public:
  virtual ~ISpawner() = default;
  /// Starts the next wave (a timed spawner: spawning).
  virtual void StartWave() = 0;
  /// Starts wave `wave`; an invalid number only logs.
  virtual void StartWave(int wave) = 0;
  /// Adds the destination setter to `instance` and sends it to one of `enemyTemplate`'s end
  /// points, `presetIndex` first.
  virtual void SetEndPoint(engine::GameObject* enemyTemplate, engine::GameObject* instance, int presetIndex) = 0;
  virtual bool IsSpawnerDone() = 0;
  virtual bool IsWaveCompleted(int wave) = 0;
};

}  // namespace Quorvane::Tidecall::Spawners
