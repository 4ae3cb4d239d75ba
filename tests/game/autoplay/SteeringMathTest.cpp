#include <gtest/gtest.h>

#include "autoplay/SteeringMath.h"
#include "platform/core/Math.h"

namespace autoplay::test {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace Steer = SteeringMath;

TEST(SteeringMathTest, YawAndPitchReadBackTheEnginesOwnRotations) {
  for (float yaw : {0.0f, 30.0f, 90.0f, 135.0f, -45.0f, -120.0f}) {
    for (float pitch : {0.0f, 20.0f, -35.0f}) {
      // The camera tilts up for a negative angle about its x axis.
      const Vec3 f = engine::math::euler(-pitch, yaw, 0.0f) * engine::math::kForward;
      EXPECT_NEAR(engine::math::deltaAngle(Steer::yawOf(f), yaw), 0.0f, 1e-3f) << yaw << " " << pitch;
      EXPECT_NEAR(Steer::pitchOf(f), pitch, 1e-3f) << yaw << " " << pitch;
    }
  }
}

TEST(SteeringMathTest, SettledAngleIsWhereAnEasedLookEndsUp) {
  struct Case {
    float from, to, fraction;
  };
  const Case cases[] = {{10.0f, 50.0f, 0.25f}, {170.0f, -160.0f, 0.25f}, {-20.0f, -80.0f, 0.2f}, {5.0f, 5.0f, 0.3f}};
  for (const Case& c : cases) {
    // One frame of the look easing from `from` towards `to` by `fraction` of the way.
    const float next = c.from + c.fraction * engine::math::deltaAngle(c.from, c.to);
    EXPECT_NEAR(engine::math::deltaAngle(Steer::settledAngle(next, c.from, c.fraction), c.to), 0.0f, 1e-3f) << c.from;
  }
  EXPECT_FLOAT_EQ(Steer::settledAngle(12.0f, 3.0f, 0.0f), 12.0f);  // a paused frame says nothing
}

TEST(SteeringMathTest, MoveAxesWalkTowardsThePointWhateverTheFacing) {
  struct Case {
    float yaw;
    Vec3 towards;
    Vec2 axes;
  };
  const Case cases[] = {
      {0.0f, {0, 0, 5}, {0, 1}},      // straight ahead
      {0.0f, {3, 0, 0}, {1, 0}},      // to the right
      {90.0f, {3, 0, 0}, {0, 1}},     // facing +x
      {90.0f, {0, 0, 2}, {-1, 0}},    // +z is on the left when facing +x
      {180.0f, {0, 0, 2}, {0, -1}},   // behind
      {45.0f, {1, 7, 1}, {0, 1}},     // height does not count
      {0.0f, {0, 3, 0}, {0, 0}},      // straight up: nowhere to walk
  };
  for (const Case& c : cases) {
    const Vec2 a = Steer::moveAxes(c.yaw, c.towards);
    EXPECT_NEAR(a.x, c.axes.x, 1e-4f) << c.yaw;
    EXPECT_NEAR(a.y, c.axes.y, 1e-4f) << c.yaw;
  }
  // Whatever the facing, the axes rebuilt in the controller's frame point along the direction.
  for (float yaw = -180.0f; yaw < 180.0f; yaw += 37.0f) {
    const Vec3 towards(2.0f, 0.0f, -5.0f);
    const Vec2 a = Steer::moveAxes(yaw, towards);
    const Vec3 forward = engine::math::euler(0.0f, yaw, 0.0f) * engine::math::kForward;
    const Vec3 right(forward.z, 0.0f, -forward.x);
    EXPECT_NEAR(glm::distance(right * a.x + forward * a.y, glm::normalize(towards)), 0.0f, 1e-4f) << yaw;
  }
}

TEST(SteeringMathTest, LookAxisIsProportionalAndStaysInTheAxisRange) {
  EXPECT_FLOAT_EQ(Steer::lookAxis(10.0f, 2.0f, 0.1f), 0.5f);
  EXPECT_FLOAT_EQ(Steer::lookAxis(-10.0f, 2.0f, 0.1f), -0.5f);
  EXPECT_FLOAT_EQ(Steer::lookAxis(170.0f, 2.0f, 0.1f), 1.0f);
  EXPECT_FLOAT_EQ(Steer::lookAxis(-170.0f, 2.0f, 0.1f), -1.0f);
  EXPECT_FLOAT_EQ(Steer::lookAxis(10.0f, 0.0f, 0.1f), 0.0f);  // a look that cannot turn
}

TEST(SteeringMathTest, OnTargetConeNarrowsWithDistanceDownToItsFloor) {
  EXPECT_FLOAT_EQ(Steer::onTargetCone(0.5f, 0.2f, 1.0f), 90.0f);
  EXPECT_NEAR(Steer::onTargetCone(1.0f, 2.0f, 1.0f), 26.565f, 1e-3f);
  EXPECT_FLOAT_EQ(Steer::onTargetCone(0.2f, 500.0f, 0.5f), 0.5f);
}

TEST(SteeringMathTest, NextCornerSkipsTheStartAndCornersAlreadyReached) {
  const std::vector<Vec3> path{{0, 0, 0}, {0, 0, 0.3f}, {4, 0, 0.3f}, {4, 0, 8}};
  EXPECT_EQ(Steer::nextCorner(path, {0, 0, 0}, 0.6f), Vec3(4, 0, 0.3f));
  EXPECT_EQ(Steer::nextCorner(path, {3.8f, 2.0f, 0.4f}, 0.6f), Vec3(4, 0, 8));  // height does not count
  EXPECT_EQ(Steer::nextCorner(path, {4, 0, 7.9f}, 0.6f), Vec3(4, 0, 8));
  EXPECT_EQ(Steer::nextCorner(path, {2, 0, 1.5f}, 0.6f), Vec3(4, 0, 0.3f));  // beside the second leg
  EXPECT_EQ(Steer::nextCorner(path, {4.5f, 0, 4}, 0.6f), Vec3(4, 0, 8));    // beside the last leg
  EXPECT_EQ(Steer::nextCorner({}, {1, 2, 3}, 0.6f), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace autoplay::test
