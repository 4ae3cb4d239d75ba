/*
 * Smooths a body's horizontal velocity from successive positions and picks step intervals by
 * distance.
 */
#include "platform/anim/GroundVelocity.h"

#include <algorithm>

namespace engine {

const Vec3& GroundVelocity::update(const Vec3& at, float dt) {
  Vec3 step = measured_ && dt > 0.0f ? (at - last_) / dt : Vec3(0.0f);
  if (!measured_ || glm::length(at - last_) > teleport) step = Vec3(0.0f);
  step.y = 0.0f;
  // At rate 12, a dt of 0.05 moves 0.6 of the way.
  velocity_ = math::lerp(velocity_, step, std::min(1.0f, rate * dt));
  last_ = at;
  measured_ = true;
  return velocity_;
}

int stepIntervalAt(float distance, float halfFrom, float thirdFrom) {
  return distance >= thirdFrom ? 3 : distance >= halfFrom ? 2 : 1;
}

}  // namespace engine
