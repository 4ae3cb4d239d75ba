/*
 * Checks camera projection by pushing hand-computed points through it and comparing pixels.
 * worldToScreen takes the camera's world matrix, a lens, the screen size and a world point; its x
 * and y come back in pixels and its z as distance along the view axis. Most tests leave the camera
 * at the identity, so world and view space coincide and the expected values follow from plain
 * trigonometry. The last test feeds a projected pixel back through screenPointToRay to show that
 * the two directions agree.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/CameraMath.h"

namespace engine {
namespace {

const glm::vec2 kScreen{1600.0f, 900.0f};

// The aspect has to come from kScreen: the horizontal checks scale by the same 16:9 ratio, so a
// different one would shift every expected x.
Projection projection(float fov) {
  Projection p;
  p.fovY = fov;
  p.aspect = kScreen.x / kScreen.y;
  p.nearClip = 0.1f;
  p.farClip = 100.0f;
  return p;
}

TEST(CameraMath, FieldOfViewSetsWhereTheFrustumEdgeLands) {
  for (float fov : {20.0f, 45.0f, 65.0f}) {
    SCOPED_TRACE(fov);
    float d = 10.0f;
    // Half the view's height at depth d. For 45 degrees, 10 * tan(22.5) is about 4.14, and that
    // point must land on y = 900, so screen y grows upwards.
    float top = d * std::tan(glm::radians(fov) * 0.5f);
    glm::vec3 s = CameraMath::worldToScreen(glm::mat4(1.0f), projection(fov), kScreen, {0.0f, top, d});
    EXPECT_NEAR(s.y, kScreen.y, 0.05f);
    EXPECT_NEAR(s.x, kScreen.x * 0.5f, 0.05f);
    EXPECT_NEAR(s.z, d, 1e-4f);
    // The field of view is vertical, so the side edge is the top edge times the aspect: 4.14 * 16
    // / 9 is about 7.36.
    float right = top * kScreen.x / kScreen.y;
    EXPECT_NEAR(CameraMath::worldToScreen(glm::mat4(1.0f), projection(fov), kScreen, {right, 0.0f, d}).x,
                kScreen.x, 0.05f);
  }
}

TEST(CameraMath, NarrowerFieldOfViewMagnifies) {
  glm::vec3 p{1.0f, 0.5f, 10.0f};
  float wide = CameraMath::worldToScreen(glm::mat4(1.0f), projection(65.0f), kScreen, p).x - kScreen.x * 0.5f;
  float narrow = CameraMath::worldToScreen(glm::mat4(1.0f), projection(45.0f), kScreen, p).x - kScreen.x * 0.5f;
  EXPECT_GT(narrow, wide);
  // Offset from the centre goes with 1 / tan(fov / 2), which makes the ratio 0.637 / 0.414, about
  // 1.54.
  EXPECT_NEAR(narrow / wide, std::tan(glm::radians(32.5f)) / std::tan(glm::radians(22.5f)), 1e-3f);
}

TEST(CameraMath, LeftHandedFrameMapsForwardIntoTheScreenAndRightToTheRight) {
  // A camera at (5, 0, 0) looking down -x.
  glm::mat4 world = glm::inverse(glm::lookAtLH(glm::vec3(5, 0, 0), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0)));
  Projection p = projection(60.0f);
  glm::vec3 ahead = CameraMath::worldToScreen(world, p, kScreen, {0, 0, 0});
  EXPECT_NEAR(ahead.x, kScreen.x * 0.5f, 0.01f);
  EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);
  // Column 0 is the camera's right axis, here (0, 0, 1). Read as a point, it lies 5 units ahead
  // and 1 to the right.
  glm::vec3 right = glm::vec3(world[0]);
  EXPECT_GT(CameraMath::worldToScreen(world, p, kScreen, right).x, kScreen.x * 0.5f);
  EXPECT_LT(CameraMath::worldToScreen(world, p, kScreen, {10, 0, 0}).z, 0.0f) << "behind the camera";
  // Clip depth runs from -1 at the near plane to 1 at the far plane.
  glm::mat4 vp = CameraMath::projection(p);
  glm::vec4 nearPoint = vp * glm::vec4(0, 0, p.nearClip, 1), farPoint = vp * glm::vec4(0, 0, p.farClip, 1);
  EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
  EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
}

TEST(CameraMath, ScreenRayPassesBackThroughTheProjectedPoint) {
  glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)) *
                    glm::mat4_cast(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
  Projection p = projection(50.0f);
  glm::vec3 target{4.0f, 1.0f, 12.0f};
  glm::vec3 s = CameraMath::worldToScreen(world, p, kScreen, target);
  Ray ray = CameraMath::screenPointToRay(world, p, kScreen, glm::vec2(s));
  glm::vec3 toTarget = target - ray.origin;
  float along = glm::dot(toTarget, ray.direction);
  // Removing the part along the ray leaves the perpendicular miss distance. This holds only while
  // the ray's direction has unit length.
  EXPECT_NEAR(glm::length(toTarget - ray.direction * along), 0.0f, 1e-3f);
  EXPECT_NEAR(CameraMath::horizontalFov(60.0f, 1.0f), 60.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
