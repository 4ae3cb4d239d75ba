/*
 * Combines the digital, analog and one-frame values of many sources into one control. A frame runs
 * beginFrame, then the setters, then smooth, and the readers afterwards see edges and values that
 * hold until the next beginFrame.
 */
#include "platform/input/InputControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void InputControl::setDigital(uint32_t source, float value) {
  if (value == 0.0f && pressedNow_.count(source)) {
    releaseNextFrame_.push_back(source);
    return;
  }
  if (value != 0.0f) {
    // A new press cancels a waiting release of the same source.
    std::erase(releaseNextFrame_, source);
    if (!digital_.count(source)) pressedNow_[source] = true;
  }
  const bool wasHeld = held();
  if (value == 0.0f) digital_.erase(source);
  else digital_[source] = value;
  if (!wasHeld && held()) down_ = true;
  if (wasHeld && !held()) up_ = true;
}

void InputControl::setAnalog(uint32_t source, float value) {
  if (value == 0.0f || !std::isfinite(value)) analog_.erase(source);
  else analog_[source] = std::clamp(value, -1.0f, 1.0f);
}

void InputControl::beginFrame() {
  down_ = false;
  up_ = false;
  delta_ = 0.0f;
  // Must come before the replay, or setDigital would defer the same releases again.
  pressedNow_.clear();
  for (uint32_t source : std::exchange(releaseNextFrame_, {})) setDigital(source, 0.0f);
}

float InputControl::digitalSum() const {
  float sum = 0.0f;
  for (const auto& [source, v] : digital_) sum += v;
  return std::clamp(sum, -1.0f, 1.0f);
}

float InputControl::raw() const {
  float v = digitalSum();
  // Strictly greater, so a tie keeps the digital sum.
  for (const auto& [source, a] : analog_)
    if (std::fabs(a) > std::fabs(v)) v = a;
  return v + delta_;
}

void InputControl::smooth(float dt) {
  const float target = digitalSum();
  // Reversing snaps through zero, as a player expects when flicking from left to right.
  if (target != 0.0f && smoothed_ * target < 0.0f) smoothed_ = 0.0f;
  // At dt 0.02 the step is 0.06, so 0 to 1 takes about a third of a second.
  const float step = kSensitivity * std::max(dt, 0.0f);
  if (smoothed_ < target) smoothed_ = std::min(target, smoothed_ + step);
  else smoothed_ = std::max(target, smoothed_ - step);
}

float InputControl::smoothed() const {
  if (!analog_.empty() || delta_ != 0.0f) return raw();
  return smoothed_;
}

}  // namespace engine
