/*
 * Turns the raw output of one Mersenne Twister into floats, integers and points in or on a sphere
 * or circle. Each draw advances the same state, so adding or reordering draws changes what a given
 * seed yields afterwards. The free functions at the end forward to the current engine's generator.
 */
#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace engine {

float RandomGenerator::range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Draw on a closed grid so that both ends can come up.
  const uint32_t raw = rng_();
  // range(2, 4) gives 2 for raw 0 and 4 for the largest raw value.
  const double unit = static_cast<double>(raw) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (max - min) * unit);
}

int RandomGenerator::range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both its bounds, hence max - 1: range(0, 3) yields 0, 1 or 2.
  std::uniform_int_distribution<int> dist(min, max - 1);
  return dist(rng_);
}

float RandomGenerator::value() { return range(0.0f, 1.0f); }

Vec3 RandomGenerator::onUnitSphere() {
  const float z = range(-1.0f, 1.0f);
  const float a = range(0.0f, 2.0f * math::kPi);
  // Rounding could push 1 - z * z just below zero, where sqrt gives NaN.
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// Volume grows with the cube of the radius, so the cube root spreads points evenly: a draw of
// 0.125 lands at radius 0.5, which encloses an eighth of the volume.
Vec3 RandomGenerator::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vec2 RandomGenerator::insideUnitCircle() {
  const float a = range(0.0f, 2.0f * math::kPi);
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  const float r = std::sqrt(value());
  return {r * std::cos(a), r * std::sin(a)};
}

namespace Random {
float range(float min, float max) { return Engine::current().random().range(min, max); }
int range(int min, int max) { return Engine::current().random().range(min, max); }
float value() { return Engine::current().random().value(); }
Vec3 insideUnitSphere() { return Engine::current().random().insideUnitSphere(); }
Vec3 onUnitSphere() { return Engine::current().random().onUnitSphere(); }
Vec2 insideUnitCircle() { return Engine::current().random().insideUnitCircle(); }
}  // namespace Random

}  // namespace engine
