#pragma once
#include <cstdint>
#include <random>

#include "platform/core/Math.h"

namespace engine {

/// The one seedable generator of an engine. Float ranges include both ends, integer ranges
/// exclude the top.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint32_t seed = 1) : rng_(seed) {}
  void seed(uint32_t s) { rng_.seed(s); }
  /// Uniform float in [min, max].
  float range(float min, float max);
  /// Uniform int in [min, max); returns min when max <= min.
  int range(int min, int max);
  /// Uniform float in [0, 1].
  float value();
  Vec3 insideUnitSphere();
  Vec3 onUnitSphere();
  Vec2 insideUnitCircle();

 private:
  std::mt19937 rng_;
};

/// Facade over the current engine's generator.
namespace Random {
float range(float min, float max);
int range(int min, int max);
float value();
Vec3 insideUnitSphere();
Vec3 onUnitSphere();
Vec2 insideUnitCircle();
}  // namespace Random

}  // namespace engine
