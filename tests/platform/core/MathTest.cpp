/*
 * Checks the maths helpers and the random generator with fixed inputs. Expected values are exact
 * where the result is defined exactly, and have a tolerance where trigonometry or rounding comes
 * in.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace engine::test {
namespace {

TEST(MathTest, EulerAnglesRoundTripInZeroTo360) {
  const Vec3 cases[] = {{10, 20, 30}, {350, 270, 5}, {80, 190, 359}, {0, 0, 0}};
  for (const Vec3& e : cases) {
    const Vec3 back = math::eulerAngles(math::euler(e));
    // Different angle triples can describe the same rotation, so the rotations are compared rather
    // than the numbers.
    EXPECT_NEAR(math::angle(math::euler(back), math::euler(e)), 0.0f, 0.05f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  EXPECT_NEAR(math::eulerAngles(math::euler(-10, 0, 0)).x, 350.0f, 1e-3);
}

TEST(MathTest, AnglesAndSteps) {
  // -400 is first wrapped to -40, which lies within the limits; a plain clamp would give -70.
  EXPECT_FLOAT_EQ(math::clampAngle(-400, -70, 70), -40);
  EXPECT_FLOAT_EQ(math::clampAngle(100, -70, 70), 70);
  // The short way from 350 to 10 crosses zero: +20, not -340.
  EXPECT_FLOAT_EQ(math::deltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::moveTowards(0, 10, 3), 3);
  // 9 + 3 would overshoot, so the step stops at 10.
  EXPECT_FLOAT_EQ(math::moveTowards(9, 10, 3), 10);
  EXPECT_NEAR(math::signedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, 1e-4);
  EXPECT_NEAR(math::signedAngle({0, 0, 1}, {-1, 0, 0}, {0, 1, 0}), -90, 1e-4);
  EXPECT_NEAR(math::angle(Vec3{0, 0, 1}, Vec3{0, 0, -1}), 180, 1e-3);
  EXPECT_TRUE(math::approximately(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(math::approximately(1.0f, 1.001f));
}

TEST(MathTest, RoundsHalfToEven) {
  EXPECT_EQ(math::roundToInt(2.5f), 2);
  EXPECT_EQ(math::roundToInt(3.5f), 4);
  EXPECT_EQ(math::roundToInt(-2.5f), -2);
  EXPECT_EQ(math::roundToInt(2.6f), 3);
}

TEST(MathTest, PerlinNoiseStaysInUnitRangeAndIsSmooth) {
  for (float x = 0; x < 10; x += 0.37f) {
    const float a = math::perlinNoise(x, x * 0.5f);
    const float b = math::perlinNoise(x + 0.01f, x * 0.5f);
    EXPECT_GE(a, 0.0f);
    EXPECT_LE(a, 1.0f);
    EXPECT_LT(std::abs(a - b), 0.05f);
  }
}

TEST(MathTest, RandomRangesAndSeed) {
  RandomGenerator a(7), b(7);
  bool sawZero = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.range(0, 3);
    EXPECT_EQ(v, b.range(0, 3));
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
    sawZero |= v == 0;
    const float f = a.range(-1.0f, 1.0f);
    // The result is dropped, but b must draw as often as a, or the two sequences would part on the
    // next pass.
    b.range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawZero);
  // An empty integer range returns its lower bound, although the upper bound is normally excluded.
  EXPECT_EQ(a.range(5, 5), 5);
  EXPECT_NEAR(glm::length(a.onUnitSphere()), 1.0f, 1e-4);
  EXPECT_LE(glm::length(a.insideUnitSphere()), 1.0f + 1e-4f);
}

}  // namespace
}  // namespace engine::test
