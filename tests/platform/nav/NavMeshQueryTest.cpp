/*
 * Asks built meshes for paths, links and nearest points, and checks which status comes back when a
 * goal is unreachable, off the mesh or when nothing is walkable. The scenes are mostly gapScene,
 * whose two floors are joined only when the link is requested; buildMesh reports any build error
 * as a test failure.
 */
#include <gtest/gtest.h>

#include "NavTestGeometry.h"

namespace engine {
namespace {

using namespace navtest;

TEST(NavMeshQuery, PathToAnIslandIsPartialAndEndsAtTheNearestReachablePoint) {
  auto mesh = buildMesh(gapScene(false));
  ASSERT_TRUE(mesh);
  auto reach = mesh->calculatePath({-4, 0, 0}, {4, 0, 3});
  EXPECT_EQ(reach.status, NavPathStatus::Complete);

  auto island = mesh->calculatePath({-4, 0, 0}, {10, 0, 2});
  EXPECT_EQ(island.status, NavPathStatus::Partial);
  ASSERT_FALSE(island.corners.empty());
  // The main floor ends at x = 5, less the agent radius.
  EXPECT_NEAR(island.corners.back().x, 4.5f, 0.3f);
  EXPECT_NEAR(island.corners.back().z, 2.0f, 0.3f);

  // Partial means that both ends are on the mesh but not connected. Here one end has no mesh near
  // it, 28 m beyond the second floor or 30 m up, so there is no path at all.
  EXPECT_EQ(mesh->calculatePath({-4, 0, 0}, {40, 0, 0}).status, NavPathStatus::Invalid);
  EXPECT_EQ(mesh->calculatePath({-4, 30, 0}, {0, 0, 0}).status, NavPathStatus::Invalid);
}

TEST(NavMeshQuery, PathUsesADeclaredLink) {
  auto mesh = buildMesh(gapScene(true));
  auto p = mesh->calculatePath({-4, 0, 0}, {10, 0, 0});
  EXPECT_EQ(p.status, NavPathStatus::Complete);
  EXPECT_NE(mesh->linkByUserId(7), nullptr);
  EXPECT_EQ(mesh->linkByUserId(8), nullptr);
}

TEST(NavMeshQuery, SamplePositionFindsTheMeshOnlyWithinRange) {
  auto mesh = buildMesh(gapScene(false));
  auto hit = mesh->samplePosition({0, 1.0f, 0}, 2.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->position.y, 0.0f, 0.25f);
  EXPECT_NEAR(hit->distance, 1.0f, 0.25f);
  EXPECT_FALSE(mesh->samplePosition({0, 3.0f, 0}, 2.0f));
  // The gap runs from x = 5 to 8, so each floor edge is 1.5 m away, and the agent radius pulls the
  // mesh back further. A range of 1 m misses it and 2.5 m reaches it.
  EXPECT_FALSE(mesh->samplePosition({6.5f, 0, 0}, 1.0f));  // the middle of the gap
  EXPECT_TRUE(mesh->samplePosition({6.5f, 0, 0}, 2.5f));
}

TEST(NavMeshQuery, SceneWithoutWalkableGeometryAnswersInvalid) {
  NavBuildInput walls;
  addBox(walls, 0, 0, 3, 3, 3);
  // Both an empty input and a box with no walkable faces must still give a mesh object, one that
  // reports walkable() as false.
  for (const auto& in : {NavBuildInput{}, walls}) {
    auto mesh = buildMesh(in);
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(mesh->walkable());
    EXPECT_EQ(mesh->calculatePath({0, 0, 0}, {1, 0, 1}).status, NavPathStatus::Invalid);
    EXPECT_FALSE(mesh->samplePosition({0, 0, 0}, 10));

    NavCrowd crowd(*mesh, 4);
    // An agent still gets a valid id without a mesh under it; the refusal comes later, from
    // setDestination.
    const NavAgentId a = crowd.addAgent({0, 0, 0}, {});
    ASSERT_GE(a, 0);
    EXPECT_FALSE(crowd.setDestination(a, {1, 0, 1}));
    stepFor(crowd, 0.5f);
    EXPECT_EQ(crowd.pathStatus(a), NavPathStatus::Invalid);
    EXPECT_FALSE(crowd.hasPath(a));
    EXPECT_FALSE(crowd.isOnNavMesh(a));
  }
}

}  // namespace
}  // namespace engine
