#pragma once
#include <cstdint>

namespace engine {

/// Every clock of the game. Frame time is scaled; inside a fixed step it reads the fixed step.
/// "Real" time is unscaled time as the frame loop measured it, so headless runs stay
/// deterministic while waits in real time still run when play is stopped.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;

  /// Starts a frame that lasted `unscaledDt` seconds (capped at kMaxFrameTime).
  void beginFrame(float unscaledDt);
  /// Consumes accumulated scaled time one fixed step at a time; false when none is due.
  bool nextFixedStep();
  void endFixedSteps();
  void markLevelLoaded() { levelLoadTime_ = time_; }

  float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedStep; }
  /// Game clock: scaled seconds since start (the fixed clock inside a fixed step).
  float time() const { return inFixedStep_ ? fixedTime_ : time_; }
  float fixedTime() const { return fixedTime_; }
  float unscaledTime() const { return unscaledTime_; }
  float realtimeSinceStartup() const { return unscaledTime_; }
  float timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
  int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  float timeScale_ = 1.0f;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  // Kept in double so that long runs do not lose sub-frame precision.
  double timeD_ = 0.0;
  float time_ = 0.0f;
  float fixedTime_ = 0.0f;
  double fixedTimeD_ = 0.0;
  float unscaledTime_ = 0.0f;
  double unscaledTimeD_ = 0.0;
  float levelLoadTime_ = 0.0f;
  int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

/// Facade over the current engine's clock.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float time();
float unscaledTime();
float realtimeSinceStartup();
float timeSinceLevelLoad();
float timeScale();
void setTimeScale(float scale);
int64_t frameCount();
}  // namespace Time

}  // namespace engine
