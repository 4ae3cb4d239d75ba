/*
 * Implements rotations, angle arithmetic, easing and gradient noise on top of GLM. Public angles
 * are in degrees and are converted to radians only around the trigonometric calls. The angle
 * helpers build on each other: wrapAngle360 feeds wrapAngle180, which feeds deltaAngle and then
 * moveTowardsAngle. Most functions are pure; smoothDamp instead carries its motion from call to
 * call in the caller's velocity.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quat euler(const Vec3& degrees) {
  const Quat qx = glm::angleAxis(degrees.x * kDeg2Rad, kRight);
  const Quat qy = glm::angleAxis(degrees.y * kDeg2Rad, kUp);
  const Quat qz = glm::angleAxis(degrees.z * kDeg2Rad, kForward);
  // Quaternion products apply right to left, so z turns first; eulerAngles depends on this same
  // order.
  return qy * qx * qz;
}

Vec3 eulerAngles(const Quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; the matrix is Ry * Rx * Rz.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y;
  float z;
  // Near x = 90 or -90 degrees, y and z turn about the same line and both atan2 arguments below
  // would approach zero. The other branch fixes z at 0 and gives y the whole turn: euler(90, 30,
  // 10) reads back as about (90, 20, 0).
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrapAngle360(x * kRad2Deg), wrapAngle360(y * kRad2Deg), wrapAngle360(z * kRad2Deg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = safeNormalize(forward);
  // A forward without direction gives the identity rotation instead of a matrix of NaNs.
  if (glm::length(f) < kEpsilon) return Quat(1, 0, 0, 0);
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < kEpsilon) {
    // Looking straight along `up`: any right vector will do, keep it stable.
    r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
  }
  r = glm::normalize(r);
  // With f and r perpendicular unit vectors, this is already unit length and completes the right,
  // up, forward columns.
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat angleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kDeg2Rad, safeNormalize(axis));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
  return glm::rotation(safeNormalize(from), safeNormalize(to));
}

// fmod keeps the sign, so -30 becomes 330 by the first correction. The second catches a tiny
// negative such as -1e-6, which rounds to exactly 360 when 360 is added and must become 0.
float wrapAngle360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

float wrapAngle180(float degrees) {
  float a = wrapAngle360(degrees);
  return a > 180.0f ? a - 360.0f : a;
}

// At most one turn is added or removed. With limits -60 and 60, 370 gives 10, while 350 is kept as
// it is and clamps to 60.
float clampAngle(float degrees, float min, float max) {
  if (degrees < -360.0f) degrees += 360.0f;
  if (degrees > 360.0f) degrees -= 360.0f;
  return std::clamp(degrees, min, max);
}

// From 350 to 10 the raw difference -340 wraps to 20, the short way round.
float deltaAngle(float current, float target) { return wrapAngle180(target - current); }

float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  // The epsilon test also prevents a division by zero when both points coincide.
  if (len <= maxDistance || len < kEpsilon) return target;
  return current + d / len * maxDistance;
}

// Steps along the shorter arc without wrapping the result: from 350 towards 10 by 15 gives 365.
float moveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = deltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return moveTowards(current, current + delta, maxDelta);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float inverseLerp(float a, float b, float value) {
  // An empty range yields 0 rather than dividing by zero.
  return a == b ? 0.0f : clamp01((value - a) / (b - a));
}
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float total = angle(from, to);
  if (total < kEpsilon) return to;
  // The step becomes a share of the whole turn: 10 of 40 degrees is t = 0.25. The cap at 1
  // prevents turning past the goal.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / total));
}

// Follows the target like a critically damped spring. Pass the same velocity variable on each
// step, since it holds the motion between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) with a polynomial, which stays stable for large time steps.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the remaining distance limits the speed; the target is then shifted to match the
  // shortened distance.
  change = std::clamp(change, -maxChange, maxChange);
  const float adjustedTarget = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float result = adjustedTarget + (change + temp) * e;
  // Both comparisons agree when the step has passed the target: from 0 towards 10, a result of
  // 10.2 is set to 10 and the velocity becomes 0.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = (result - target) / std::max(deltaTime, kEpsilon);
  }
  return result;
}

float angle(const Vec3& from, const Vec3& to) {
  const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  const float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float unsignedAngle = angle(from, to);
  // A zero cross product counts as positive, so opposite directions give +180.
  const float sign = glm::dot(axis, glm::cross(from, to)) < 0.0f ? -1.0f : 1.0f;
  return unsignedAngle * sign;
}

float angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
  // half the angle, so the result is doubled below; turns under about 0.16 degrees read as 0.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

bool approximately(float a, float b) {
  // The tolerance is relative for large values, 0.001 at 1000, and never falls below 8e-6 near
  // zero.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8);
}

namespace {
// Its slope and curvature are zero at 0 and 1, so neighbouring noise cells join smoothly.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Ken Perlin's reference permutation.
constexpr unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,
    103, 30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,
    0,   26,  197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149,
    56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166,
    77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,
    245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187,
    208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186,
    3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212,
    207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248,
    152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107,
    49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,
    150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,
    215, 61,  156, 180};

// The mask wraps sums of a table value and a cell offset, which can reach 511.
int perm(int i) { return kPerm[i & 255]; }

float grad(int hash, float x, float y) {
  switch (hash & 3) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    default: return -x - y;
  }
}
}  // namespace

// Blends the gradients of the four cell corners, first along x, then along y. The pattern repeats
// every 256 units, and whole-number coordinates give exactly 0.5.
float perlinNoise(float x, float y) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int xi = static_cast<int>(fx) & 255;
  const int yi = static_cast<int>(fy) & 255;
  const float xf = x - fx;
  const float yf = y - fy;
  const float u = fade(xf);
  const float v = fade(yf);
  const int aa = perm(perm(xi) + yi);
  const int ab = perm(perm(xi) + yi + 1);
  const int ba = perm(perm(xi + 1) + yi);
  const int bb = perm(perm(xi + 1) + yi + 1);
  const float x1 = lerpUnclamped(grad(aa, xf, yf), grad(ba, xf - 1, yf), u);
  const float x2 = lerpUnclamped(grad(ab, xf, yf - 1), grad(bb, xf - 1, yf - 1), u);
  // The raw value lies in [-1, 1] for this gradient set.
  return std::clamp((lerpUnclamped(x1, x2, v) + 1.0f) * 0.5f, 0.0f, 1.0f);
}

int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
float round(float v) { return std::nearbyint(v); }

Vec3 projectOnPlane(const Vec3& v, const Vec3& normal) {
  const float sq = glm::dot(normal, normal);
  if (sq < kEpsilon) return v;
  // Dividing by the squared length lets the normal have any length: (1, 2, 0) against (0, 2, 0)
  // gives (1, 0, 0).
  return v - normal * glm::dot(v, normal) / sq;
}

Vec3 safeNormalize(const Vec3& v) {
  const float len = glm::length(v);
  return len > 1e-9f ? v / len : Vec3(0.0f);
}

}  // namespace engine::math
