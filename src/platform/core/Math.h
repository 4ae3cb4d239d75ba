#pragma once
// Math helpers over GLM in the engine's frame: y up, z forward, x right; angles in degrees,
// Euler angles applied z, then x, then y.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-6f;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};

/// Rotation from Euler degrees (z applied first, then x, then y).
Quat euler(const Vec3& degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
/// Euler degrees of a rotation, each in [0, 360).
Vec3 eulerAngles(const Quat& q);
/// Rotation that maps +z to `forward` and keeps +y as close to `up` as it can.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
/// Rotation of `degrees` about `axis` (clockwise looking along the axis).
Quat angleAxis(float degrees, const Vec3& axis);
/// Rotation that turns direction `from` onto direction `to`.
Quat fromToRotation(const Vec3& from, const Vec3& to);

/// Wraps an angle into [0, 360).
float wrapAngle360(float degrees);
/// Wraps an angle into (-180, 180].
float wrapAngle180(float degrees);
/// Clamps an angle in degrees to [min, max] after wrapping it into [-360, 360].
float clampAngle(float degrees, float min, float max);
/// Shortest signed difference from `current` to `target`, in (-180, 180].
float deltaAngle(float current, float target);

float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float moveTowardsAngle(float current, float target, float maxDelta);
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float value);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Quat slerp(const Quat& a, const Quat& b, float t);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
float clamp01(float v);
/// Angle between two directions in degrees, [0, 180].
float angle(const Vec3& from, const Vec3& to);
/// Angle from `from` to `to` in degrees, signed by the turn about `axis`.
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
/// Angle between two rotations in degrees.
float angle(const Quat& a, const Quat& b);
bool approximately(float a, float b);
/// 2D gradient noise in [0, 1].
float perlinNoise(float x, float y);
/// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundToInt(float v);
float round(float v);
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal);
Vec3 safeNormalize(const Vec3& v);

}  // namespace math
}  // namespace engine
