/*
 * Builds navmeshes from small made-up scenes and checks when a build is served from the cache and
 * when it runs again. The result reports its key, whether it came from the cache and how many
 * tiles were built, and the tests judge by those. A cache object also remembers in memory, so each
 * check of the disk file opens a new cache on the same folder. The last tests cover refused input
 * and a floor large enough to need several tiles.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "NavTestGeometry.h"

namespace engine {
namespace {

using namespace navtest;

TEST(NavMeshBuilder, SecondBuildOfTheSameSceneSkipsRecast) {
  NavMeshCache cache;
  NavMeshBuilder builder(&cache);
  NavBuildInput in = gapScene(true);
  auto first = builder.build(in);
  ASSERT_TRUE(first.data);
  EXPECT_FALSE(first.fromCache);
  EXPECT_GT(first.tilesBuilt, 0);

  auto second = builder.build(in);
  EXPECT_TRUE(second.fromCache);
  EXPECT_EQ(second.tilesBuilt, 0);
  // The handles compare equal, so a hit returns the same mesh data and not a rebuilt copy.
  EXPECT_EQ(second.data, first.data);

  // Any input that shapes the mesh is part of the key.
  NavBuildInput wider = in;
  wider.settings.agentRadius = 0.8f;
  NavBuildInput moved = in;
  // Only the far end of the link moves while the triangles stay as they were, so the key has to
  // cover links too.
  moved.links[0].end.z = 1.0f;
  for (const auto* changed : {&wider, &moved}) {
    auto r = builder.build(*changed);
    EXPECT_FALSE(r.fromCache);
    EXPECT_GT(r.tilesBuilt, 0);
  }
}

TEST(NavMeshBuilder, DiskCacheServesANewProcessAndIgnoresADamagedFile) {
  const auto dir = std::filesystem::path(GF_BINARY_DIR) / "nav-cache-test";
  std::filesystem::remove_all(dir);
  NavBuildInput in = gapScene(true);
  std::string key;
  {
    NavMeshCache cache(dir);
    auto r = NavMeshBuilder(&cache).build(in);
    EXPECT_TRUE(r.error.empty()) << r.error;
    key = r.key;
  }
  // This cache starts with nothing in memory, so a hit can only come from the file the first one
  // wrote.
  NavMeshCache fresh(dir);
  auto hit = NavMeshBuilder(&fresh).build(in);
  EXPECT_TRUE(hit.fromCache);
  ASSERT_TRUE(NavMesh::create(hit.data));
  // The two floors are joined by nothing but the link from x = 4 to x = 9. A complete path
  // therefore shows that links survive the trip through the file.
  EXPECT_EQ(NavMesh::create(hit.data)->calculatePath({-4, 0, 0}, {10, 0, 0}).status, NavPathStatus::Complete);

  // Flip one byte in the middle: the checksum rejects the file and Recast builds again.
  {
    std::fstream f(fresh.fileFor(key), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(200);
    f.put('\x5a');
  }
  // `fresh` already holds the mesh in memory and would never look at the damaged file.
  NavMeshCache reopened(dir);
  auto rebuilt = NavMeshBuilder(&reopened).build(in);
  EXPECT_FALSE(rebuilt.fromCache);
  EXPECT_GT(rebuilt.tilesBuilt, 0);
  std::filesystem::remove_all(dir);
}

TEST(NavMeshBuilder, ADiskFileOfAnotherSceneIsNotTrusted) {
  const auto dir = std::filesystem::path(GF_BINARY_DIR) / "nav-cache-foreign-test";
  std::filesystem::remove_all(dir);
  NavBuildInput ours = gapScene(true);
  NavBuildInput theirs = gapScene(false);
  NavMeshCache cache(dir);
  const auto built = NavMeshBuilder(&cache).build(ours);
  const auto other = NavMeshBuilder(&cache).build(theirs);
  // The scenes differ only in the link. Equal keys would make the copy below pointless, so the
  // test stops here.
  ASSERT_NE(built.key, other.key);
  // The other scene's whole, sealed file under our name: built again, not served.
  std::filesystem::copy_file(cache.fileFor(other.key), cache.fileFor(built.key),
                             std::filesystem::copy_options::overwrite_existing);
  NavMeshCache reopened(dir);
  const auto again = NavMeshBuilder(&reopened).build(ours);
  EXPECT_FALSE(again.fromCache);
  EXPECT_GT(again.tilesBuilt, 0);
  std::filesystem::remove_all(dir);
}

TEST(NavMeshBuilder, RejectsInconsistentInputWithAMessage) {
  struct Case {
    const char* name;
    // A plain function pointer, which works because the lambdas below capture nothing. Each one
    // breaks a valid scene of 8 vertices, 12 indices and 4 flags in a single way.
    void (*spoil)(NavBuildInput&);
    const char* expect;
  };
  const Case cases[] = {
      {"index out of range", [](NavBuildInput& in) { in.tris[4] = 99; }, "vertex index 99"},
      {"ragged index list", [](NavBuildInput& in) { in.tris.pop_back(); }, "multiple of 3"},
      {"flag count", [](NavBuildInput& in) { in.walkable.push_back(1); }, "walkable flags"},
      {"nan vertex", [](NavBuildInput& in) { in.verts[0].x = std::nanf(""); }, "vertex 0"},
      {"zero radius", [](NavBuildInput& in) { in.settings.agentRadius = 0; }, "agentRadius"},
      {"steep slope", [](NavBuildInput& in) { in.settings.agentMaxSlope = 90; }, "agentMaxSlope"},
  };
  for (const auto& c : cases) {
    NavBuildInput in = gapScene(false);
    c.spoil(in);
    auto r = NavMeshBuilder().build(in);
    EXPECT_FALSE(r.data) << c.name;
    EXPECT_NE(r.error.find(c.expect), std::string::npos) << c.name << ": " << r.error;
  }
}

TEST(NavMeshBuilder, LevelSizedSceneBuildsInTilesThatJoin) {
  NavBuildInput in;
  addFloor(in, -50, -50, 50, 50);
  // The boxes stand 7 m apart from x = -40 to 37, with z cycling through -15, 0 and 15, so they
  // obstruct the diagonal without closing it off.
  for (int i = 0; i < 12; ++i) addBox(in, -40.0f + i * 7.0f, (i % 3 - 1) * 15.0f, 1.5f, 1.5f, 2.0f);
  auto r = NavMeshBuilder().build(in);
  ASSERT_TRUE(r.data);
  EXPECT_GT(r.data->tiles.size(), 1u);
  auto mesh = NavMesh::create(r.data);
  ASSERT_TRUE(mesh);
  // The route runs from corner to corner, so it completes only if neighbouring tiles are connected
  // along their borders.
  auto path = mesh->calculatePath({-48, 0, -48}, {48, 0, 48});
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_NEAR(path.corners.back().x, 48.0f, 0.3f);
  EXPECT_NEAR(path.corners.back().z, 48.0f, 0.3f);
}

}  // namespace
}  // namespace engine
