/*
 * Angle and direction helpers for the zombies, plus the walk blend and two random draws. Near-zero
 * differences give 0 or no turn instead of a division by zero.
 */
#include "Rotwalk/ZombieMath.h"

#include <algorithm>
#include <cmath>

#include "Rotwalk/ZombieLocomotionBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Rotwalk::ZombieMath {

using engine::Vec3;

float unsignedAngle(const Vec3& from, const Vec3& to) {
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the quotient for parallel vectors just past 1, where acos returns NaN.
  const float c = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
  return std::acos(c) * engine::math::kRad2Deg;
}

float GetAngle(const Vec3& from, const Vec3& to, const Vec3& up) {
  if (glm::dot(to, to) < 1e-10f) return 0.0f;
  const float angle = unsignedAngle(from, to);
  // With up +Y and from +Z, a `to` of +X gives 90 and -X gives -90.
  return glm::dot(up, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

Vec3 directionTo(const Vec3& from, const Vec3& to) {
  const Vec3 d = to - from;
  const float len = glm::length(d);
  return len <= 1e-5f ? Vec3(0.0f) : d / len;
}

Vec3 DirFromAngle(float angle, bool isAngleGlobal, float yaw) {
  const float a = (isAngleGlobal ? angle : angle + yaw) * engine::math::kDeg2Rad;
  return {std::sin(a), 0.0f, std::cos(a)};
}

void face(engine::Transform& t, const Vec3& target) {
  // Yaw only: a zombie under a player on a ledge turns to him without tipping over.
  Vec3 d = target - t.position();
  d.y = 0.0f;
  if (glm::dot(d, d) < 1e-10f) return;
  t.setRotation(engine::math::lookRotation(glm::normalize(d)));
}

void blendWalk(ZombieLocomotionBehaviour& loco, engine::Animator* anim, float target, float k) {
  // The clamp prevents overshoot in a long frame: at k = 5, a 0.02 s frame closes 10% of the gap
  // and one of 0.2 s or more lands on the target.
  loco.walkAnimation += (target - loco.walkAnimation) * std::clamp(engine::Time::deltaTime() * k, 0.0f, 1.0f);
  if (anim) anim->setFloat("Vertical", loco.walkAnimation);
}

float staggered(float period) { return engine::Random::range(0.0f, 1.0f) * period; }

bool coinFlip() { return engine::Random::range(0.0f, 1.0f) < 0.5f; }

}  // namespace Rotwalk::ZombieMath
