/*
 * Tests navigation as game code uses it, through components on objects in a running engine. A test
 * installs a geometry source, spawns agents and links, and calls rebuild(), which makes the mesh
 * and the crowd. From then on the frames move the agents and write their positions to the
 * transforms. On a link the roles reverse: gameplay moves the transform and the agent waits until
 * it is told that the crossing is complete.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "NavTestGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavStaticGeometry.h"
#include "platform/nav/NavigationModule.h"
#include "platform/nav/OffMeshLink.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

class NavMeshAgentTest : public EngineFixture {
 protected:
  NavigationModule& nav() { return engine().module<NavigationModule>(); }

  // Two floor slabs with a 3 m gap between x = 5 and x = 8, as the physics module would
  // hand them over.
  void useGapScene() {
    // The source is a callback, so it must be set before rebuild() asks for geometry. The boxes
    // are given by centre and size: -0.5 with a width of 11 spans x from -6 to 5, and 10 with a
    // width of 4 spans 8 to 12. Their tops lie at y = 0.
    nav().setGeometrySource([](NavBuildInput& in) {
      NavStaticGeometry::appendBox(in, Mat4(1.0f), {-0.5f, -0.5f, 0}, {11, 1, 10});
      NavStaticGeometry::appendBox(in, Mat4(1.0f), {10, -0.5f, 0}, {4, 1, 10});
    });
  }

  NavMeshAgent* spawnAgent(Vec3 at, float baseOffset = 0.0f) {
    GameObject* go = create("Walker");
    go->transform()->setPosition(at);
    auto* agent = go->addComponent<NavMeshAgent>();
    // How far the object's origin sits above the mesh, for objects whose origin is not at their
    // feet.
    agent->baseOffset = baseOffset;
    return agent;
  }

  // The ends are objects of their own, since the link reads its endpoints from transforms. Tests
  // call this before rebuild(), so that the link is part of the mesh. It can be crossed only from
  // start to end.
  OffMeshLink* addLink(Vec3 from, Vec3 to) {
    GameObject* go = create("Vault");
    GameObject* a = create("Start");
    GameObject* b = create("End");
    a->transform()->setPosition(from);
    b->transform()->setPosition(to);
    auto* link = go->addComponent<OffMeshLink>();
    link->startTransform = a->transform();
    link->endTransform = b->transform();
    link->biDirectional = false;
    return link;
  }
};

TEST_F(NavMeshAgentTest, AgentMovesItsTransformToTheGoalAndLeavesTheCrowdWithItsObject) {
  useGapScene();
  // The height of 1 matches the base offset of 1, so the agent starts with its feet on the floor.
  NavMeshAgent* agent = spawnAgent({-4, 1, 3}, 1.0f);
  nav().rebuild();
  agent->stoppingDistance = 1.0f;
  const Vec3 goal{3, 0, -3};
  ASSERT_TRUE(agent->setDestination(goal));
  EXPECT_EQ(agent->destination(), goal);
  seconds(6.0f);
  const Vec3 p = agent->transform()->position();
  // The stopping distance of 1.0 plus a margin of 0.1.
  EXPECT_LE(flatDistance(p, goal), 1.1f);
  // The base offset above the floor; Recast's mesh lies within a cell height above it.
  EXPECT_NEAR(p.y, 1.0f, 0.15f);
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
  // It turned toward where it walked.
  EXPECT_GT(glm::dot(agent->transform()->forward(), glm::normalize(goal - Vec3(-4, 0, 3))), 0.9f);

  // The id is taken while the agent exists, because the component cannot be asked after its object
  // is destroyed.
  const NavAgentId id = agent->crowdId();
  ASSERT_TRUE(nav().crowd()->contains(id));
  world().destroy(agent->gameObject());
  // The agent must have left the crowd by the end of this frame, or its slot there would stay
  // occupied.
  frames(1);
  EXPECT_FALSE(nav().crowd()->contains(id));
}

TEST_F(NavMeshAgentTest, LinkIsReportedWithItsObjectCrossedByGameplayAndCompleted) {
  useGapScene();
  OffMeshLink* link = addLink({4, 0, 0}, {9, 0, 0});
  NavMeshAgent* agent = spawnAgent({-4, 0, 0});
  nav().rebuild();
  const Vec3 goal{11, 0, 2};
  ASSERT_TRUE(agent->setDestination(goal));
  // Allows up to 400 frames for the walk to the link and leaves the loop as soon as it is reached.
  for (int i = 0; i < 400 && !agent->isOnOffMeshLink(); ++i) frames(1);
  ASSERT_TRUE(agent->isOnOffMeshLink());
  const OffMeshLinkData data = agent->currentOffMeshLinkData();
  ASSERT_TRUE(data.valid);
  // The crossing is traced back to the component that defined the link, so gameplay can tell which
  // one it is on.
  EXPECT_EQ(data.offMeshLink.get(), link);
  EXPECT_LT(flatDistance(data.startPos, {4, 0, 0}), 0.01f);
  EXPECT_LT(flatDistance(data.endPos, {9, 0, 0}), 0.01f);

  // Gameplay carries the object across in a second with a hop, as a vault would.
  const Vec3 from = agent->transform()->position();
  for (int i = 1; i <= 60; ++i) {
    const float t = i / 60.0f;
    // The hop 4t(1 - t) is 0 at both ends and peaks at 1 halfway, where t = 0.5.
    agent->transform()->setPosition(glm::mix(from, data.endPos, t) + Vec3(0, 4 * t * (1 - t), 0));
    frames(1);
    ASSERT_TRUE(agent->isOnOffMeshLink());
    // Compared exactly, because the agent must not write its own position over the one gameplay
    // has just set.
    EXPECT_EQ(agent->transform()->position().x, glm::mix(from, data.endPos, t).x);
  }
  agent->completeOffMeshLink();
  EXPECT_FALSE(agent->isOnOffMeshLink());
  seconds(3.0f);
  // Completing the link resumes the original path; the destination is not set again.
  EXPECT_LT(flatDistance(agent->transform()->position(), goal), 0.15f);
}

TEST_F(NavMeshAgentTest, StoppedAgentStaysWhereItIsAndResumes) {
  useGapScene();
  NavMeshAgent* agent = spawnAgent({-5, 0, -3});
  nav().rebuild();
  ASSERT_TRUE(agent->setDestination({4, 0, 3}));
  seconds(0.8f);
  agent->setIsStopped(true);
  // The agent brakes rather than halting at once, so the position to hold is taken a second later.
  seconds(1.0f);
  const Vec3 held = agent->transform()->position();
  seconds(2.0f);
  EXPECT_LT(glm::length(agent->transform()->position() - held), 1e-3f);
  EXPECT_TRUE(agent->hasPath());
  agent->setIsStopped(false);
  seconds(5.0f);
  EXPECT_LT(flatDistance(agent->transform()->position(), {4, 0, 3}), 0.1f);
}

TEST_F(NavMeshAgentTest, ReloadOfTheSameSceneComesFromTheCache) {
  useGapScene();
  addLink({4, 0, 0}, {9, 0, 0});
  nav().rebuild();
  EXPECT_FALSE(nav().lastBuild().fromCache);
  // Geometry and links are unchanged since the first build, so the result is reused and no tile is
  // built.
  nav().rebuild();
  EXPECT_TRUE(nav().lastBuild().fromCache);
  EXPECT_EQ(nav().lastBuild().tilesBuilt, 0);
}

TEST_F(NavMeshAgentTest, SceneWithoutWalkableGeometryLeavesAgentsInvalid) {
  NavMeshAgent* agent = spawnAgent({0, 0, 0});
  // No geometry source was set, so there is nothing to walk on. The rebuild still has to succeed,
  // and the calls below report the lack in their results.
  nav().rebuild();
  EXPECT_FALSE(agent->setDestination({3, 0, 3}));
  frames(10);
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Invalid);
  EXPECT_FALSE(agent->isOnNavMesh());
  // Without a mesh the agent must leave its transform alone rather than snap it somewhere.
  EXPECT_EQ(agent->transform()->position(), Vec3(0, 0, 0));
  EXPECT_EQ(nav().calculatePath({0, 0, 0}, {1, 0, 1}).status, NavPathStatus::Invalid);
}

TEST_F(NavMeshAgentTest, CoarselyAvoidingAgentsStillPassEachOtherToTheirGoals) {
  useGapScene();
  NavMeshAgent* a = spawnAgent({-4, 0, 0});
  NavMeshAgent* b = spawnAgent({3, 0, 0});
  nav().rebuild();
  a->coarseAvoidance = true;
  b->coarseAvoidance = true;
  // Each agent heads for the other's starting point along the same line, so they meet head on and
  // have to step aside.
  ASSERT_TRUE(a->setDestination({3, 0, 0}));
  ASSERT_TRUE(b->setDestination({-4, 0, 0}));
  // Two seconds bring them partway, so the switch below happens while both are under way.
  seconds(2.0f);
  b->coarseAvoidance = false;  // switched back mid-way, as a zombie nearing the player is
  seconds(6.0f);
  EXPECT_LE(flatDistance(a->transform()->position(), {3, 0, 0}), 0.6f);
  EXPECT_LE(flatDistance(b->transform()->position(), {-4, 0, 0}), 0.6f);
}

}  // namespace
}  // namespace engine::test
