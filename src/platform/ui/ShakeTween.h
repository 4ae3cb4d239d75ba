#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace engine {

/// Shakes its object's rotation about the screen normal: `vibrato` swings per second of
/// `duration`, up to `strength` degrees, each swing up to `randomness` degrees off a plain
/// back-and-forth, shrinking to nothing over the cycle with `fadeOut`. Repeats `loops` times
/// (-1: endlessly). Runs in game time from the rotation it found when it started.
class ShakeTween : public Component {
 public:
  float duration = 0.5f;
  float strength = 30.0f;
  int vibrato = 10;
  float randomness = 90.0f;
  bool fadeOut = true;
  int loops = -1;
  bool playOnEnable = false;

  static void reflect(TypeBuilder<ShakeTween>& t);

  /// Starts (or restarts) the shake from the current rotation.
  void play();
  /// Stops; with `restore` the rotation goes back to where the shake started.
  void stop(bool restore = false);
  bool isPlaying() const { return playing_; }

  /// Starts an endless (or `loops`-times) shake on `object`, adding the component if needed.
  static ShakeTween* shakeRotation(GameObject* object, float duration, float strength, int vibrato = 10,
                                   float randomness = 90.0f, bool fadeOut = true, int loops = -1);
  /// Stops every shake on `object`.
  static void kill(GameObject* object, bool restore = false);

  void onEnable() override;
  void onDisable() override { stop(); }
  void update() override;

 private:
  void buildCycle();
  float angleAt(float t) const;

  bool playing_ = false;
  float elapsed_ = 0.0f;
  int cyclesDone_ = 0;
  Quat base_{1.0f, 0.0f, 0.0f, 0.0f};
  std::vector<float> keys_;  // swing angles, one per step, ending at 0
};

}  // namespace engine
