// The navmesh of a scene comes from the static colliders the physics world holds.
#include <gtest/gtest.h>

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

// Supplies static box colliders as the level geometry. A box without a Rigidbody counts as static,
// which is what the navmesh is built from.
class NavPhysicsSourceTest : public EngineFixture {
 protected:
  void staticBox(const Vec3& pos, const Vec3& size) {
    GameObject* go = create("Box");
    // The object is off while its position and size are set, so the collider becomes active with
    // its final values.
    go->setActive(false);
    go->transform()->setPosition(pos);
    go->addComponent<BoxCollider>()->size = size;
    go->setActive(true);
  }
};

TEST_F(NavPhysicsSourceTest, AgentWalksAroundAWallBuiltFromBoxColliders) {
  staticBox({0, -0.5f, 0}, {30, 1, 30});
  // The wall covers x from -6 to 6, so the straight line from z = -5 to 5 is blocked. Going round
  // an end is about 16 m, a little over 3 s at 5 m/s, well within the 8 s allowed.
  staticBox({0, 1, 0}, {12, 2, 1});  // a wall between start and goal
  engine().module<NavigationModule>().rebuild();
  ASSERT_NE(engine().module<NavigationModule>().mesh(), nullptr);

  GameObject* walker = create("Walker");
  walker->transform()->setPosition({0, 0, -5});
  auto* agent = walker->addComponent<NavMeshAgent>();
  agent->speed = 5.0f;
  agent->setDestination({0, 0, 5});
  seconds(8.0f);
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
  EXPECT_NEAR(walker->transform()->position().z, 5.0f, 0.6f);
}

TEST_F(NavPhysicsSourceTest, ModuleMadeAfterTheSceneLoadedBuildsOnFirstQuery) {
  staticBox({0, -0.5f, 0}, {30, 1, 30});
  // The module must not exist yet, or the query below would not show that a late module finds
  // colliders that are already in the scene.
  ASSERT_EQ(engine().findModule<NavigationModule>(), nullptr);
  EXPECT_EQ(Navigation::calculatePath({0, 0, -5}, {0, 0, 5}).status, NavPathStatus::Complete);
}

TEST_F(NavPhysicsSourceTest, RampColliderIsWalkable) {
  staticBox({0, -0.5f, 0}, {30, 1, 30});
  staticBox({0, 1.5f, 10}, {6, 3, 6});  // a platform 3 m up
  GameObject* ramp = create("Ramp");
  ramp->setActive(false);
  ramp->transform()->setPosition({0, 1.5f, 4});
  ramp->addComponent<MeshCollider>()->size = {4, 3, 6};
  ramp->setActive(true);
  // The ramp's 6 m length centred on z = 4 ends at z = 7, where the platform starts. Rising 3 m
  // over 6 m is about 27 degrees.
  engine().module<NavigationModule>().rebuild();
  const NavPath path = Navigation::calculatePath({0, 0, -5}, {0, 3, 10});
  EXPECT_EQ(path.status, NavPathStatus::Complete);
}

}  // namespace
}  // namespace engine::test
