/*
 * Checks that a line strip becomes a flat triangle ribbon turned towards the eye, with width and
 * colour interpolated from start to end and vertices appended to the caller's list.
 */
#include <gtest/gtest.h>

#include "platform/render/LineGeometry.h"

namespace engine {
namespace {

TEST(LineGeometry, RibbonFacesTheEyeWithWidthAndColourAlongTheStrip) {
  LineStrip s;
  s.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}};  // a repeated point adds nothing
  s.startWidth = 1.0f;
  s.endWidth = 0.0f;
  s.startColour = {1, 0, 0, 1};
  s.endColour = {0, 0, 1, 1};
  std::vector<LineVertex> v;
  LineGeometry::appendRibbon(s, {10, 0, -5}, v);
  // Dropping the repeated point leaves two segments, at two triangles or six vertices each.
  ASSERT_EQ(v.size(), 12u);
  for (const auto& p : v) EXPECT_NEAR(p.position.z, 0.0f, 1e-5f) << "spread across the view, not towards the eye";
  EXPECT_NEAR(std::abs(v[0].position.y - v[1].position.y), 1.0f, 1e-5f);
  // Vertex 6 opens the second segment at x = 10, halfway along 20 units, so red has fallen to 0.5.
  EXPECT_NEAR(v[6].colour.r, 0.5f, 1e-5f);
  EXPECT_NEAR(std::abs(v[8].position.y - v[11].position.y), 0.0f, 1e-5f);
  v.clear();
  s.points = {{0, 0, 0}};
  LineGeometry::appendRibbon(s, {0, 0, -1}, v);
  EXPECT_TRUE(v.empty());
}

}  // namespace
}  // namespace engine
