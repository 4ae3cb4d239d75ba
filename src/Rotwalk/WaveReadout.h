#pragma once
#include <string>

#include "game_flow/UiText.h"
#include "platform/core/Component.h"

namespace Rotwalk {

/// The zombie HUD's read-out of the waves: which wave of how many, how many of its zombies are
/// left, and while the next wave waits, in how many seconds it comes.
class WaveReadout : public engine::Component {
 public:
  /// "WAVE 2 OF 5".
  UiTextRef waveText;
  /// "12 ZOMBIES LEFT".
  UiTextRef leftText;
  /// "NEXT WAVE IN 4", hidden while a wave is coming.
  UiTextRef nextWaveText;

  static void reflect(engine::TypeBuilder<WaveReadout>& t);
  void update() override;

  /// The three lines for a spawner's state (empty next-wave line while a wave runs).
  struct Lines {
    std::string wave, left, nextWave;
  };
  static Lines linesFor(int waveIndex, int waveCount, int zombiesLeft, float secondsToNextWave);

 private:
  Lines shown_;
  bool nextShown_ = true;
};

}  // namespace Rotwalk
