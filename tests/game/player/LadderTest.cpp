#include <gtest/gtest.h>

#include "player/Ladder.h"
#include "support/EngineFixture.h"
#include "support/PlayerRig.h"

namespace player::test {
namespace {

class LadderTest : public engine::test::EngineFixture {
 protected:
  /// A ladder volume between two end points, facing -z (its back towards +z).
  Ladder* ladder(const Vec3& bottom, const Vec3& top, const Vec3& volumeCentre, const Vec3& volumeSize) {
    GameObject* go = createDetached("Ladder");
    go->transform()->setPosition(volumeCentre);
    go->transform()->setRotation(math::euler(0.0f, 180.0f, 0.0f));
    auto* volume = go->addComponent<BoxCollider>();
    volume->isTrigger = true;
    volume->size = volumeSize;
    auto* l = go->addComponent<Ladder>();
    GameObject* b = createDetached("Bottom");
    GameObject* t = createDetached("Top");
    for (GameObject* end : {b, t}) end->transform()->setParent(go->transform(), false);
    b->transform()->setPosition(bottom);
    t->transform()->setPosition(top);
    l->ladderBottom = b->transform();
    l->ladderTop = t->transform();
    world().attach(go);
    return l;
  }
};

TEST_F(LadderTest, PositionOnTheLadderLineAtThePlayersHeight) {
  struct Case {
    Vec3 bottom, top;
    float y;
    Vec3 expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 4, 2}, 2.0f, {0, 2, 1}},        // slanted in z
      {{1, 0, 1}, {3, 4, 5}, 1.0f, {1.5f, 1, 2}},     // slanted in x and z
      {{1, 0, 1}, {3, 4, 5}, -1.0f, {0.5f, -1, 0}},   // below the bottom: the line goes on
      {{2, 1, 3}, {2, 6, 3}, 4.0f, {2, 4, 3}},        // vertical
  };
  for (const Case& c : cases) {
    const Vec3 p = Ladder::positionOnLadder(c.bottom, c.top, c.y);
    EXPECT_NEAR(glm::distance(p, c.expected), 0.0f, 1e-5f) << p.x << " " << p.y << " " << p.z;
  }
}

TEST_F(LadderTest, StandingInTheVolumeWritesTheClimbFieldsAndLeavingClearsThem) {
  floor(world());
  Ladder* l = ladder({0, 0, 1}, {0, 4, 3}, {0, 2, 1}, {2, 4, 2});
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f, 0.05f, 0.5f));
  frames(10);
  ASSERT_TRUE(l->test);
  EXPECT_TRUE(rig.body->climbladder);
  EXPECT_NEAR(glm::distance(rig.body->climbdirection, glm::normalize(Vec3(0, 4, 2))), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(rig.body->ladderforward, Vec3(0, 0, 1)), 0.0f, 1e-5f);
  const float y = rig.root->transform()->position().y;
  EXPECT_NEAR(glm::distance(rig.body->ladderposition, Vec3(0, y, 1 + y / 2)), 0.0f, 1e-4f);
  // Standing on the floor is not climbing.
  EXPECT_FALSE(rig.yaw->climbing);

  rig.root->transform()->setPosition(Vec3(10.0f, 0.05f, 0.0f));
  frames(10);
  EXPECT_FALSE(l->test);
  EXPECT_FALSE(rig.body->climbladder);
}

TEST_F(LadderTest, AirborneInsideTheVolumeClimbsWithoutGravityAndHidesNothingElse) {
  floor(world());
  ladder({0, 0, 1}, {0, 6, 1}, {0, 3, 1}, {2, 6, 2});
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f, 2.0f, 0.5f));
  seconds(1.0f);
  EXPECT_TRUE(rig.body->climbladder);
  EXPECT_TRUE(rig.yaw->climbing);
  EXPECT_TRUE(rig.weapons->hideweapons);
  // No input: the player hangs at its height and is drawn onto the ladder line.
  const Vec3 p = rig.root->transform()->position();
  EXPECT_NEAR(p.y, 2.0f, 0.05f);
  EXPECT_NEAR(p.z, 1.0f, 0.1f);
  // And turns to face the ladder.
  EXPECT_NEAR(glm::dot(rig.root->transform()->forward(), Vec3(0, 0, 1)), 1.0f, 1e-2f);
}

}  // namespace
}  // namespace player::test
