/*
 * Pins down the transform conventions: z is forward, x is right, y is up, and angles are in
 * degrees. The tests set poses through one accessor and read them back through another, so a wrong
 * sign or multiplication order shows as a wrong axis.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine::test {
namespace {

void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, YawNinetyTurnsForwardToRight) {
  GameObject* go = create();
  // A yaw of 90 takes +z to +x and +x to -z.
  go->transform()->setEulerAngles({0, 90, 0});
  expectNear(go->transform()->forward(), {1, 0, 0});
  expectNear(go->transform()->right(), {0, 0, -1});
  go->transform()->setEulerAngles({30, 0, 0});  // positive pitch looks down
  EXPECT_LT(go->transform()->forward().y, 0.0f);
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
  GameObject* parent = create("P");
  parent->transform()->setPosition({10, 0, 0});
  parent->transform()->setEulerAngles({0, 90, 0});
  GameObject* child = create("C");
  child->transform()->setPosition({10, 0, 5});
  child->transform()->setParent(parent->transform(), true);
  expectNear(child->transform()->position(), {10, 0, 5});
  // The child lies (0, 0, 5) from the parent in world space. The parent's right is now -z, so that
  // offset is -5 along its local x.
  expectNear(child->transform()->localPosition(), {-5, 0, 0});

  GameObject* other = create("O");
  other->transform()->setLocalPosition({0, 0, 1});
  other->transform()->setParent(parent->transform(), false);
  // The local pose is kept here, so one unit along the parent's forward, +x, lands at 10 + 1 = 11.
  expectNear(other->transform()->position(), {11, 0, 0});
  expectNear(parent->transform()->inverseTransformPoint({11, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, ParentMovesCarryChildrenAndLoopsAreRefused) {
  LogCapture capture(engine());
  GameObject* a = create("A");
  GameObject* b = create("B");
  b->transform()->setParent(a->transform());
  a->transform()->translate({0, 2, 0});
  expectNear(b->transform()->position(), {0, 2, 0});
  // b already hangs under a, so this would close a loop. The call logs one error and leaves a
  // without a parent.
  a->transform()->setParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(capture.count(LogLevel::Error), 1);
}

TEST_F(TransformTest, LookAtAndRotateAround) {
  GameObject* go = create();
  go->transform()->lookAt({0, 0, -5});
  expectNear(go->transform()->forward(), {0, 0, -1});
  go->transform()->setPosition({1, 0, 0});
  // The same turn as a yaw of 90: the point (1, 0, 0) swings about the origin to (0, 0, -1).
  go->transform()->rotateAround({0, 0, 0}, {0, 1, 0}, 90);
  expectNear(go->transform()->position(), {0, 0, -1});
}

}  // namespace
}  // namespace engine::test
