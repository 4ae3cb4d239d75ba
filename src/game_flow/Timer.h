#pragma once
#include <string>

#include "game_flow/UiText.h"
#include "platform/core/Component.h"

/// The level clock text: the team deathmatch's match clock and zombie mode's survival clock.
class Timer : public engine::Component {
 public:
  /// Match length, seconds.
  float totalTime = 0.0f;
  UiTextRef timer;
  /// True once the match clock has run out.
  bool timerIsRunning = false;
  /// Zombie mode's survival clock, seconds; the player controller resets it in every level scene.
  static float timeGone;

  /// "mm:ss" of whole minutes and seconds, each at least two digits.
  static std::string clockText(float seconds);

  static void reflect(engine::TypeBuilder<Timer>& t);
  void update() override;
};
