#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Text;
}
namespace Quorvane::Tidecall {
class WaveManager;
}

/// The training ground's run: sends the wave kit's rounds one after the other, clears away
/// fallen targets, and ends in victory when every wave has been sent and no target is left,
/// or in defeat when `escapeLimit` targets have reached the far end. Acts only when "Mode"
/// is "Training".
class TrainingGround : public engine::Component {
 public:
  static constexpr int kScene = 5;
  static constexpr const char* kMode = "Training";

  /// The manager whose object holds the spawned targets.
  engine::Ref<Quorvane::Tidecall::WaveManager> waveManager;
  /// Shows "WAVE n / total" and the escapes.
  engine::Ref<engine::Text> waveText;
  /// The waves every spawner sends.
  int waveCount = 3;
  float firstWaveDelay = 3.0f;
  /// Pause after a cleared wave before the next one comes by itself (the spawn button is faster).
  float nextWaveDelay = 5.0f;
  /// Seconds a fallen target lies before it is removed.
  float corpseSeconds = 2.5f;
  /// Targets that may reach the far end before the run is lost.
  int escapeLimit = 8;
  /// Rounds added to every gun's reserve when a wave starts: the range hands out ammunition.
  int ammoPerWave = 150;

  /// Writes "Mode" for a direct start and returns the scene to load.
  static int writeDirectStart();

  /// The next round on every spawner, unless one is still running or targets are left.
  void StartNextWave();
  int wavesStarted() const { return wavesStarted_; }
  int escaped() const { return escaped_; }

  static void reflect(engine::TypeBuilder<TrainingGround>& t);
  void start() override;
  void update() override;

 private:
  struct Tracked {
    engine::Ref<engine::GameObject> unit;
    bool fallen = false;
  };
  void trackUnits();
  bool targetsLeft() const;
  bool allWavesSent() const;
  void showProgress();
  void handOutAmmo();
  void finish(bool victory);
  engine::Routine ShowVictory();

  std::vector<Tracked> tracked_;
  int wavesStarted_ = 0;
  int escaped_ = 0;
  bool roundRunning_ = false;
  bool nextScheduled_ = false;
  bool over_ = false;
};
