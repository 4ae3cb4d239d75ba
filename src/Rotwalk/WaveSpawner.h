#pragma once
#include <string>
#include <vector>

#include "Rotwalk/Wave.h"
#include "Rotwalk/WaveSoundProperties.h"
#include "Rotwalk/WaveSpawnPoint.h"
#include "platform/core/Component.h"

namespace engine {
class CanvasGroup;
}

namespace Rotwalk {

class AudioTargetEnabler;

/// Runs the waves of a zombie level: creates every zombie of every wave inactive at the start,
/// then wave by wave, after a delay, activates the wave's zombies one at a time at free spawn
/// points near the player. When the last wave is cleared it declares the level won and pays it.
class WaveSpawner : public engine::Component {
 public:
  /// The player: distance reference for the spawn points and every zombie's chase target.
  engine::Ref<engine::Transform> Target;
  float maxSpawnDistance = 15.0f;
  /// Seconds a wave banner stays fully shown.
  float UIDuration = 2.0f;
  float WaveStartDelay = 5.0f;
  std::vector<Wave> _Waves;
  /// In priority order.
  std::vector<WaveSpawnPoint> _SpawnPoints;
  WaveSoundProperties _soundProperties;
  /// Index of the current wave; the wave count once the last one is cleared.
  int _currentWave = 0;
  /// Zombies of the current wave activated so far.
  int _currentWaveTotalZombies = 0;
  int _totalZombiesSpawned = 0;
  static engine::Ref<WaveSpawner> Instance;
  float _delayTimer = 0.0f;
  /// The banner: child 0 holds the text, child 1 shows with wave-start banners, the last child
  /// hides at the final banner.
  engine::Ref<engine::CanvasGroup> WavesHUD;
  /// Seconds between attempts to go on activating when every spawn point was full or too far.
  float retryInterval = 1.0f;
  /// Spawn points by distance to the player (a nearest few, picked at random) instead of in
  /// list order; with none in maxSpawnDistance the nearest beyond it, so waves find the player
  /// wherever they stand.
  bool chooseByDistance = false;
  /// No zombie appears nearer the player than this, metres.
  float minSpawnDistance = 0.0f;
  /// No zombie appears where the player's camera sees it.
  bool spawnOutOfView = false;
  /// Zombies of the wave out at once; 0 leaves it to the spawn points' room.
  int maxAlive = 0;
  /// Noise sources set off, the next one in turn, as each wave starts (optional): they draw the
  /// zombies that belong to no wave.
  engine::Ref<AudioTargetEnabler> waveNoise;

  /// Seconds until the current wave's zombies start to come, or a negative value when they
  /// are coming (or every wave is done).
  float secondsToNextWave() const;
  /// Zombies of the current wave not yet killed (out or still to come).
  int zombiesLeft() const;
  int waveCount() const { return static_cast<int>(_Waves.size()); }
  bool finished() const { return finished_; }

  /// Tests whether the current wave is cleared (and the level won), waits out the wave delay,
  /// then activates the wave's zombies.
  engine::Routine StartWave(bool shouldPlayStartClip);
  void StartWaveRoutine(bool shouldPlayStartClip);
  /// One zombie of each type for every wave, created inactive.
  void InitializeWaves();
  /// Fills every wave up to its NoOfZombies with zombies of random types.
  void SpawnAllWaves();
  /// Called through a zombie's spawn record at its death.
  void zombieLeft(engine::GameObject& zombie, int wave, engine::Transform* spawnPoint);

  /// The banner's text, shown for a while and faded.
  engine::Routine Banner(std::string text);

  static void reflect(engine::TypeBuilder<WaveSpawner>& t);
  /// Checked when the level loads: waves to play and points to play them from.
  std::string contentProblem() const;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void createZombie(int wave, const RotwalkZombieStateManager& type);
  void SpawnThisWaveZombies(bool shouldPlayStartClip);
  engine::Routine Activation();
  /// The first spawn point with room within reach of the target, claimed; null when none.
  engine::Transform* ChooseSpawnPoint();
  /// Whether `entry` may take a zombie now, apart from its distance to the target.
  bool usable(const WaveSpawnPoint& entry, float distance) const;
  /// A free point out of view at a spawn distance: one of the nearest within reach, else the
  /// nearest beyond it; null when none.
  WaveSpawnPoint* nearestUsable();
  /// Zombies of the current wave out and alive.
  int activatedAlive() const;
  void activate(engine::GameObject& zombie, engine::Transform& point);
  /// True while a zombie of the current wave is out and alive.
  bool anyActivatedAlive();
  /// The current wave when there is one.
  Wave* currentWave();
  bool waveCleared();
  void showBannerElement(int child, bool shown);
  engine::Routine fadeBanner(float to);

  int activationsRunning_ = 0;
  bool stalled_ = false;
  float nextRetry_ = 0.0f;
  bool finished_ = false;
};

}  // namespace Rotwalk
