/*
 * Advances scaled and real time per frame and hands out fixed steps from the scaled time. Call
 * beginFrame first, then nextFixedStep until it returns false; endFixedSteps covers a loop left
 * early.
 */
#include "platform/core/Clock.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

void Clock::beginFrame(float unscaledDt) {
  // A half-second frame counts as a third of a second, which limits how many fixed steps can pile
  // up.
  unscaledDeltaTime_ = std::clamp(unscaledDt, 0.0f, kMaxFrameTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  timeD_ += deltaTime_;
  time_ = static_cast<float>(timeD_);
  unscaledTimeD_ += unscaledDeltaTime_;
  unscaledTime_ = static_cast<float>(unscaledTimeD_);
  ++frameCount_;
}

bool Clock::nextFixedStep() {
  // A small tolerance keeps float drift from skipping a step that is due.
  if (fixedTimeD_ + kFixedStep > timeD_ + 1e-7) {
    inFixedStep_ = false;
    return false;
  }
  fixedTimeD_ += kFixedStep;
  fixedTime_ = static_cast<float>(fixedTimeD_);
  inFixedStep_ = true;
  return true;
}

void Clock::endFixedSteps() { inFixedStep_ = false; }

namespace Time {
float deltaTime() { return Engine::current().clock().deltaTime(); }
float unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime(); }
float fixedDeltaTime() { return Engine::current().clock().fixedDeltaTime(); }
float time() { return Engine::current().clock().time(); }
float unscaledTime() { return Engine::current().clock().unscaledTime(); }
float realtimeSinceStartup() { return Engine::current().clock().realtimeSinceStartup(); }
float timeSinceLevelLoad() { return Engine::current().clock().timeSinceLevelLoad(); }
float timeScale() { return Engine::current().clock().timeScale(); }
void setTimeScale(float scale) { Engine::current().clock().setTimeScale(scale); }
int64_t frameCount() { return Engine::current().clock().frameCount(); }
}  // namespace Time

}  // namespace engine
