/*
 * Drives the navigation crowd directly, without game objects or an engine. A test describes floors
 * and boxes, build() turns them into a mesh with a crowd on it, and stepFor() or stepUntil()
 * advances time while the test watches an agent by its id. The tests cover arrival, unreachable
 * goals, links that the caller must cross and complete, stopping, moving targets and warping.
 */
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "NavTestGeometry.h"

namespace engine {
namespace {

using namespace navtest;

// Leaves height out, because the mesh surface need not lie exactly on the floor it was built from.
float flatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

class NavCrowdTest : public ::testing::Test {
 protected:
  // Meant to be called once per test: the crowd is built on the mesh held here, so replacing the
  // mesh would pull it from under an existing crowd.
  void build(const NavBuildInput& in) {
    mesh = buildMesh(in);
    ASSERT_TRUE(mesh);
    crowd = std::make_unique<NavCrowd>(*mesh, 16);
  }
  // Declared before the crowd, because members are destroyed in reverse order and the crowd must
  // go first.
  std::unique_ptr<NavMesh> mesh;
  std::unique_ptr<NavCrowd> crowd;
};

TEST_F(NavCrowdTest, AgentReachesAReachablePointAndStopsWithinItsStoppingDistance) {
  NavBuildInput in;
  addFloor(in, -10, -10, 10, 10);
  // The box sits at the origin, on the straight line from (-7, -7) to (7, 7), so the agent has to
  // walk around it.
  addBox(in, 0, 0, 2, 2, 2);
  build(in);
  for (float stop : {0.0f, 1.5f}) {
    NavAgentParams p;
    p.stoppingDistance = stop;
    const NavAgentId a = crowd->addAgent({-7, 0, -7}, p);
    const glm::vec3 goal{7, 0, 7};
    ASSERT_TRUE(crowd->setDestination(a, goal));
    // The goal comes back exactly as given, not moved onto the mesh.
    EXPECT_EQ(*crowd->destination(a), goal);
    stepFor(*crowd, 12.0f);
    const float d = flatDistance(crowd->position(a), goal);
    EXPECT_LE(d, stop + 0.1f) << "stopping distance " << stop;
    // Rules out stopping far too early: with a stopping distance of 1.5 the result must lie
    // between 1.0 and 1.6. At 0 the lower bound is negative and asks nothing.
    EXPECT_GE(d, stop - 0.5f) << "stopping distance " << stop;
    EXPECT_LT(glm::length(crowd->velocity(a)), 0.05f);
    EXPECT_EQ(crowd->pathStatus(a), NavPathStatus::Complete);
    EXPECT_TRUE(crowd->hasPath(a));
    EXPECT_LE(crowd->remainingDistance(a), stop + 0.1f);
    crowd->removeAgent(a);
  }
}

TEST_F(NavCrowdTest, TargetOnAnIslandGivesAPartialPathAndTheAgentStopsAtTheNearestPoint) {
  build(gapScene(false));
  const NavAgentId a = crowd->addAgent({-4, 0, 0}, {});
  // An unreachable goal is still accepted; that it cannot be reached shows only in the path
  // status.
  ASSERT_TRUE(crowd->setDestination(a, {10, 0, 2}));
  stepFor(*crowd, 6.0f);
  EXPECT_EQ(crowd->pathStatus(a), NavPathStatus::Partial);
  // The reachable point nearest the goal is on the main floor's edge at (4.5, 2); avoidance
  // keeps the agent's centre within its radius of such a border point.
  const glm::vec3 p = crowd->position(a);
  EXPECT_LT(flatDistance(p, {4.5f, 0, 2}), NavAgentParams{}.radius);
  // The agent must not be pushed out over the gap.
  EXPECT_LT(p.x, 4.5f);
  EXPECT_LT(glm::length(crowd->velocity(a)), 0.05f);
}

TEST_F(NavCrowdTest, LinkIsReportedTraversedByTheCallerAndCompleted) {
  build(gapScene(true));
  const NavAgentId a = crowd->addAgent({-4, 0, 0}, {});
  const glm::vec3 goal{11, 0, 0};
  ASSERT_TRUE(crowd->setDestination(a, goal));
  // Reaching the link is an event to wait for, not a fixed time, so this steps until the flag
  // appears, for at most six seconds.
  ASSERT_TRUE(stepUntil(*crowd, 6.0f, [&] { return crowd->isOnOffMeshLink(a); }));
  auto link = crowd->currentOffMeshLink(a);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->userId, 7u);
  EXPECT_LT(flatDistance(link->startPos, {4, 0, 0}), 0.01f);
  EXPECT_LT(flatDistance(link->endPos, {9, 0, 0}), 0.01f);
  EXPECT_TRUE(crowd->hasPath(a));

  // The caller crosses over a second; the agent waits on the link meanwhile.
  const glm::vec3 held = crowd->position(a);
  stepFor(*crowd, 1.0f);
  EXPECT_TRUE(crowd->isOnOffMeshLink(a));
  // An exact comparison: while the agent waits on the link the crowd must not nudge it at all.
  EXPECT_EQ(crowd->position(a), held);
  // A new destination during the crossing waits for it to end.
  ASSERT_TRUE(crowd->setDestination(a, {10.5f, 0, 1}));

  ASSERT_TRUE(crowd->completeOffMeshLink(a));
  EXPECT_FALSE(crowd->isOnOffMeshLink(a));
  // The link is already finished, so a second completion has nothing to do and says so.
  EXPECT_FALSE(crowd->completeOffMeshLink(a));
  stepFor(*crowd, 4.0f);
  // The agent goes to the goal set during the crossing, not to the first one at (11, 0).
  EXPECT_LT(flatDistance(crowd->position(a), {10.5f, 0, 1}), 0.15f);
  EXPECT_EQ(crowd->pathStatus(a), NavPathStatus::Complete);
}

TEST_F(NavCrowdTest, StoppedAgentStaysPutUntilResumed) {
  NavBuildInput in;
  addFloor(in, -10, -10, 10, 10);
  build(in);
  const NavAgentId a = crowd->addAgent({-8, 0, 0}, {});
  const glm::vec3 goal{8, 0, 0};
  ASSERT_TRUE(crowd->setDestination(a, goal));
  stepFor(*crowd, 1.0f);
  crowd->setStopped(a, true);
  EXPECT_TRUE(crowd->isStopped(a));
  stepFor(*crowd, 1.0f);  // slows down at its acceleration
  const glm::vec3 stoppedAt = crowd->position(a);
  stepFor(*crowd, 2.0f);
  EXPECT_LT(glm::length(crowd->position(a) - stoppedAt), 1e-3f);
  EXPECT_TRUE(crowd->hasPath(a));
  // Stopping keeps the path and what remains of it, so resuming needs no new destination.
  EXPECT_GT(crowd->remainingDistance(a), 5.0f);

  crowd->setStopped(a, false);
  stepFor(*crowd, 8.0f);
  EXPECT_LT(flatDistance(crowd->position(a), goal), 0.1f);
}

TEST_F(NavCrowdTest, StoppedAgentNextToALinkDoesNotCrossIt) {
  build(gapScene(true));
  const NavAgentId a = crowd->addAgent({-4, 0, 0}, {});
  ASSERT_TRUE(crowd->setDestination(a, {11, 0, 0}));
  // Stops the agent on its approach, short of the link's start at x = 4 but close enough that
  // braking brings it near.
  ASSERT_TRUE(stepUntil(*crowd, 6.0f, [&] { return crowd->position(a).x > 2.6f; }));
  crowd->setStopped(a, true);
  stepFor(*crowd, 2.0f);
  EXPECT_FALSE(crowd->isOnOffMeshLink(a));
  EXPECT_LT(crowd->position(a).x, 4.5f);
  crowd->setStopped(a, false);
  // The path was kept, so the agent takes the link as soon as it is allowed to move.
  EXPECT_TRUE(stepUntil(*crowd, 2.0f, [&] { return crowd->isOnOffMeshLink(a); }));
}

TEST_F(NavCrowdTest, ChasingAMovingTargetSlidesThePathInsteadOfReplanning) {
  NavBuildInput in;
  addFloor(in, -20, -20, 20, 20);
  // Boxes stand at x = -12, -7, -2, 3, 8 and 13, alternating between z = -4 and z = 4, so the path
  // has corners to keep while its end moves.
  for (int i = 0; i < 6; ++i) addBox(in, -12.0f + i * 5.0f, (i % 2) ? 4.0f : -4.0f, 1, 1, 2);
  build(in);
  const NavAgentId a = crowd->addAgent({-18, 0, 0}, {});
  glm::vec3 target{15, 0, -15};
  ASSERT_TRUE(crowd->setDestination(a, target));
  // Waits for the first plan, which may be pending; only later waits would count as replanning.
  ASSERT_TRUE(stepUntil(*crowd, 3.0f, [&] { return crowd->hasPath(a); }));
  int waitingTicks = 0;
  for (int i = 0; i < 600; ++i) {
    // Each tick moves the target 0.05 m, so over 600 ticks, or ten seconds, it goes from z = -15
    // to z = 15.
    target.z += 30.0f / 600.0f;
    ASSERT_TRUE(crowd->setDestination(a, target));
    crowd->update(1.0f / 60.0f);
    waitingTicks += crowd->pathPending(a) ? 1 : 0;
  }
  EXPECT_EQ(waitingTicks, 0);
  EXPECT_EQ(crowd->pathStatus(a), NavPathStatus::Complete);
  ASSERT_FALSE(crowd->pathCorners(a).empty());
  // The path's last corner must have followed the target, or the absence of replanning would mean
  // only a stale path.
  EXPECT_LT(flatDistance(crowd->pathCorners(a).back(), target), 0.1f);
}

TEST_F(NavCrowdTest, WarpMovesTheAgentAndKeepsItsDestination) {
  NavBuildInput in;
  addFloor(in, -10, -10, 10, 10);
  build(in);
  const NavAgentId a = crowd->addAgent({-8, 0, 0}, {});
  ASSERT_TRUE(crowd->setDestination(a, {8, 0, 0}));
  ASSERT_TRUE(crowd->warp(a, {5, 0, 5}));
  EXPECT_LT(flatDistance(crowd->position(a), {5, 0, 5}), 0.01f);
  // The point is far outside the floor, so the warp is refused. The agent's later arrival shows
  // that its position and destination survived.
  EXPECT_FALSE(crowd->warp(a, {50, 0, 50}));
  stepFor(*crowd, 5.0f);
  EXPECT_LT(flatDistance(crowd->position(a), {8, 0, 0}), 0.1f);
}

}  // namespace
}  // namespace engine
