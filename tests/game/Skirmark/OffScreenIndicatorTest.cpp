// The off-screen marker: where it sits on the screen edge and that its arrow points at the
// soldier it marks.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Skirmark/OffScreenIndicator.h"

namespace skirmark::test {
namespace {

TEST(OffScreenIndicatorTest, ArrowSitsOnTheEdgeAndPointsTowardsTheSoldier) {
  const engine::Vec2 screen{1280.0f, 720.0f};
  struct Case {
    const char* name;
    engine::Vec3 seen;  // pixels from the bottom-left, z in front
    engine::Vec2 pointing;  // expected direction on screen, y down
  };
  const Case cases[] = {
      {"right", {2000.0f, 360.0f, 10.0f}, {1.0f, 0.0f}},
      {"left", {-500.0f, 360.0f, 10.0f}, {-1.0f, 0.0f}},
      {"above", {640.0f, 1500.0f, 10.0f}, {0.0f, -1.0f}},
      {"behind, mirrored", {2000.0f, 360.0f, -10.0f}, {-1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Vec2 at;
    ASSERT_TRUE(Skirmark::OffScreenIndicator::markerPosition(c.seen, screen, 36.0f, at));
    EXPECT_GE(at.x, 35.9f);
    EXPECT_LE(at.x, screen.x - 35.9f);
    EXPECT_GE(at.y, 35.9f);
    EXPECT_LE(at.y, screen.y - 35.9f);
    engine::Vec2 corners[4];
    Skirmark::OffScreenIndicator::arrowCorners(at, at - screen * 0.5f, 22.0f, corners);
    const engine::Vec2 tipFromNotch = glm::normalize(corners[0] - corners[2]);
    EXPECT_GT(glm::dot(tipFromNotch, c.pointing), 0.99f);
    // Wings lie either side of the axis, equally far, behind the notch.
    const engine::Vec2 wingMid = (corners[1] + corners[3]) * 0.5f;
    EXPECT_LT(glm::dot(wingMid - corners[2], c.pointing), 0.0f);
    EXPECT_NEAR(glm::length(corners[1] - wingMid), glm::length(corners[3] - wingMid), 1e-3f);
  }
  engine::Vec2 unused;
  EXPECT_FALSE(Skirmark::OffScreenIndicator::markerPosition({640.0f, 360.0f, 5.0f}, screen, 36.0f, unused))
      << "a soldier on screen needs no marker";
}

}  // namespace
}  // namespace skirmark::test
