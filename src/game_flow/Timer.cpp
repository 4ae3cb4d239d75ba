#include "game_flow/Timer.h"

#include <cmath>
#include <cstdio>

#include "game_flow/GameKeys.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Clock.h"

float Timer::timeGone = 0.0f;

void Timer::reflect(engine::TypeBuilder<Timer>& t) {
  t.field("totalTime", &Timer::totalTime).field("timer", &Timer::timer).field("timerIsRunning", &Timer::timerIsRunning);
}

std::string Timer::clockText(float seconds) {
  const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}

void Timer::update() {
  if (GameKeys::get(GameKeys::Mode) != PlayModes::Zombie) return;
  timeGone += engine::Time::deltaTime();
  UiText::show(timer, clockText(timeGone));
}

GF_REGISTER_COMPONENT(Timer, "Timer");
