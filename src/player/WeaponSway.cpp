/*
 * Measures how fast the view turned since the last frame, turns that into a clamped lean and
 * sideways slide, eases towards them and adds the result to the holder's local pose. What was
 * written and the lean inside it are kept, so the next frame can tell its own output from a
 * freshly animated pose. The first frame with a view sees no turn.
 */
#include "player/WeaponSway.h"

#include <algorithm>

#include "platform/core/Clock.h"

using namespace engine;

void WeaponSway::reflect(TypeBuilder<WeaponSway>& t) {
  t.field("look", &WeaponSway::look)
      .field("lean", &WeaponSway::lean)
      .field("maxLean", &WeaponSway::maxLean)
      .field("slide", &WeaponSway::slide)
      .field("maxSlide", &WeaponSway::maxSlide)
      .field("follow", &WeaponSway::follow);
}

void WeaponSway::lateUpdate() {
  const float dt = Time::deltaTime();
  if (!look || dt <= 0.0f) return;
  const Quat now = look->rotation();
  if (!started_) {
    last_ = now;
    started_ = true;
  }
  // The turn since last frame, in the view's own axes: x pitch, y yaw.
  const Vec3 turn = math::eulerAngles(glm::inverse(last_) * now);
  last_ = now;
  // With lean 1.2, 100 degrees per second gives 1.2 degrees; from about 333 on, a maxLean of 4
  // caps it.
  const float pitchRate = math::wrapAngle180(turn.x) / dt;
  const float yawRate = math::wrapAngle180(turn.y) / dt;
  const Vec3 target(std::clamp(-pitchRate * lean / 100.0f, -maxLean, maxLean),
                    std::clamp(-yawRate * lean / 100.0f, -maxLean, maxLean),
                    std::clamp(yawRate * lean / 200.0f, -maxLean, maxLean));
  // Capped at 1 so a long frame lands on the target instead of overshooting.
  const float k = std::min(1.0f, follow * dt);
  angles_ = math::lerp(angles_, target, k);
  offset_ = math::lerp(offset_, std::clamp(-yawRate * slide / 100.0f, -maxSlide, maxSlide), k);
  // Lean from the clips' pose of this frame; a holder nothing re-posed still carries last
  // frame's lean, which comes off first.
  Quat baseRotation = transform()->localRotation();
  Vec3 basePosition = transform()->localPosition();
  if (baseRotation == wroteRotation_ && basePosition == wrotePosition_) {
    baseRotation = baseRotation * glm::inverse(math::euler(applied_));
    basePosition.x -= appliedOffset_;
  }
  applied_ = angles_;
  appliedOffset_ = offset_;
  wroteRotation_ = baseRotation * math::euler(angles_);
  wrotePosition_ = basePosition + Vec3(offset_, 0.0f, 0.0f);
  transform()->setLocalRotation(wroteRotation_);
  transform()->setLocalPosition(wrotePosition_);
}

GF_REGISTER_COMPONENT(WeaponSway, "WeaponSway");
