/*
 * Advances one of two clocks each frame, picked by the stored mode: a countdown held by each Timer
 * object in multiplayer, or an upward count shared by all of them in zombie mode. A spent
 * countdown hands the outcome to the team deathmatch controller once and then stays stopped.
 */
#include "game_flow/Timer.h"

#include <cmath>
#include <cstdio>

#include "game_flow/GameKeys.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/TeamDeathManager.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Clock.h"

float Timer::timeGone = 0.0f;
namespace {
const bool kStartsEachRun = engine::runStatic(Timer::timeGone, 0.0f);
// The frame the survival clock last counted: one clock however many Timer texts a scene shows.
int64_t countedFrame = -1;
const bool kCountedFrameEachRun = engine::runStatic(countedFrame, int64_t{-1});
}  // namespace

void Timer::reflect(engine::TypeBuilder<Timer>& t) {
  t.field("totalTime", &Timer::totalTime).field("timer", &Timer::timer).field("timerIsRunning", &Timer::timerIsRunning);
}

std::string Timer::clockText(float seconds) {
  // A clock moved below zero or a broken value reads as a stopped clock.
  if (!(seconds > 0.0f)) seconds = 0.0f;
  const long minutes = static_cast<long>(std::floor(seconds / 60.0f));
  const long rest = static_cast<long>(std::floor(std::fmod(seconds, 60.0f)));
  char text[32];
  // 125.7 seconds give 2 minutes and 5 whole seconds, shown as 02:05.
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
  return text;
}

void Timer::update() {
  const std::string mode = GameKeys::get(GameKeys::Mode);
  const float dt = engine::Time::deltaTime();
  if (mode == PlayModes::MultiPlayer) {
    runMatchClock(dt);
  } else if (mode == PlayModes::Zombie) {
    if (countedFrame != engine::Time::frameCount()) {
      countedFrame = engine::Time::frameCount();
      timeGone += dt;
    }
    UiText::show(timer, clockText(timeGone));
  }
}

void Timer::runMatchClock(float dt) {
  if (timerIsRunning) return;
  // The text drops fractions, so anything below 1 already reads 00:00; the match ends there
  // instead of idling at zero for another second.
  if (totalTime >= 1.0f) {
    totalTime -= dt;
    UiText::show(timer, clockText(totalTime));
    return;
  }
  // Set before the controller is looked up, so the result is reported at most once.
  timerIsRunning = true;
  if (TeamDeathManager* match = TeamDeathManager::Instance()) match->TimerStats();
}

GF_REGISTER_COMPONENT(Timer, "Timer");
