#pragma once
#include <string>

#include "game_flow/UiText.h"
#include "platform/core/Component.h"

/// The level clock: in team deathmatch it counts the match down and, once it runs out, has the
/// match decided by score; in zombie mode it counts the survival time up.
class Timer : public engine::Component {
 public:
  /// Match length in seconds; counts down while the match runs.
  float totalTime = 300.0f;
  UiTextRef timer;
  /// True once the match clock has run out.
  bool timerIsRunning = false;
  /// Zombie mode's survival clock, seconds; the player controller zeroes it in each level.
  static float timeGone;

  /// "mm:ss" of `seconds`, each part at least two digits (75.4 s reads "01:15").
  static std::string clockText(float seconds);

  static void reflect(engine::TypeBuilder<Timer>& t);
  void update() override;

 private:
  void runMatchClock(float dt);
};
