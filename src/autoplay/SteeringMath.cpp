/*
 * Angle and path arithmetic for steering, as plain functions that keep no state. Angles are in
 * degrees, with yaw 0 along +z and 90 along +x, and path distances ignore height.
 */
#include "autoplay/SteeringMath.h"

#include <algorithm>
#include <cmath>

namespace autoplay::SteeringMath {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kDegrees = 57.29577951308232f;

float flatLength(const Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

float flatDistanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
  const float len2 = glm::dot(ab, ab);
  // A leg of zero length is measured from its start point, which avoids dividing by zero.
  const float t = len2 > 1e-8f ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(ap - ab * t);
}
}  // namespace

float yawOf(const Vec3& d) { return std::atan2(d.x, d.z) * kDegrees; }

float pitchOf(const Vec3& d) { return std::atan2(d.y, flatLength(d)) * kDegrees; }

float settledAngle(float now, float last, float fraction) {
  if (fraction <= 1e-4f) return now;
  // A look that went from 8 to 10 degrees at a fraction of 0.25 is heading for 8 + 2 / 0.25 = 16.
  return last + engine::math::deltaAngle(last, now) / std::min(fraction, 1.0f);
}

Vec2 moveAxes(float yawDegrees, const Vec3& towards) {
  const float length = flatLength(towards);
  if (length < 1e-5f) return Vec2(0.0f);
  const float yaw = yawDegrees / kDegrees;
  const Vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
  // The controller's right vector, (forward.z, 0, -forward.x).
  const Vec3 right(forward.z, 0.0f, -forward.x);
  const Vec3 d = Vec3(towards.x, 0.0f, towards.z) / length;
  // At yaw 90 forward is +x, so walking towards +x gives (0, 1).
  return Vec2(glm::dot(d, right), glm::dot(d, forward));
}

float lookAxis(float errorDegrees, float sensitivity, float gain) {
  if (sensitivity <= 1e-5f) return 0.0f;
  // An error of 10, a gain of 0.25 and a sensitivity of 2 give 1.25, clamped to 1.
  return std::clamp(errorDegrees * gain / sensitivity, -1.0f, 1.0f);
}

float onTargetCone(float radius, float distance, float floorDegrees) {
  if (distance <= radius) return 90.0f;
  return std::max(floorDegrees, std::atan2(radius, distance) * kDegrees);
}

Vec3 nextCorner(const std::vector<Vec3>& corners, const Vec3& position, float reach) {
  if (corners.empty()) return position;
  if (corners.size() == 1) return corners.front();
  // The walker is on the leg it is nearest to (the later one on a tie); it heads for that
  // leg's end, or the one after once the end is within reach.
  size_t leg = 0;
  float best = 1e30f;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    const float d = flatDistanceToSegment(position, corners[i], corners[i + 1]);
    if (d <= best + 1e-4f) {
      best = d;
      leg = i;
    }
  }
  // With corners at (0, 0), (10, 0) and (10, 10), a walker at (9, 0) and a reach of 2, the first
  // leg's end is 1 away, so (10, 10) is returned. The last corner is never skipped.
  size_t next = leg + 1;
  while (next + 1 < corners.size() && flatLength(corners[next] - position) <= reach) ++next;
  return corners[next];
}

}  // namespace autoplay::SteeringMath
