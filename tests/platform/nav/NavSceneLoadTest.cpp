// When a scene's navmesh is built: with the load for a level, never for a menu, and from the
// disk cache when the level's geometry is the one it was built from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/nav/NavigationModule.h"
#include "platform/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class NavSceneLoadTest : public EngineFixture {
 protected:
  void TearDown() override {
    EngineFixture::TearDown();
    fs::remove_all(cacheDir());
  }
  fs::path cacheDir() const {
    return fs::temp_directory_path() / ("gf_navload_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  NavigationModule& nav() { return engine().module<NavigationModule>(); }
  void floorAt(float x) {
    GameObject* g = create("Floor");
    g->setActive(false);
    g->transform()->setPosition({x, -0.5f, 0});
    g->addComponent<BoxCollider>()->size = {20, 1, 20};
    g->setActive(true);
  }
  /// A fresh engine whose level is a floor at `x`, loaded with the navigation module present.
  const NavBuildResult& loadLevel(float x) {
    engine_ = std::make_unique<Engine>(config());
    nav().setCacheDirectory(cacheDir());
    floorAt(x);
    nav().sceneLoaded();
    return nav().lastBuild();
  }
};

TEST_F(NavSceneLoadTest, ALevelGetsItsNavmeshWithItsLoadAndAMenuNever) {
  LogCapture capture(engine());
  nav().sceneLoaded();  // a menu: no level geometry
  frames(3);
  EXPECT_EQ(nav().mesh(), nullptr);
  EXPECT_EQ(capture.count(LogLevel::Warning), 0);

  floorAt(0.0f);
  nav().sceneLoaded();
  ASSERT_NE(nav().mesh(), nullptr) << "built before the level's first frame";
  EXPECT_TRUE(nav().mesh()->walkable());
}

TEST_F(NavSceneLoadTest, TheDiskCacheServesTheSameLevelAndAChangedOneBuildsAgain) {
  EXPECT_FALSE(loadLevel(0.0f).fromCache);
  EXPECT_TRUE(loadLevel(0.0f).fromCache);
  EXPECT_FALSE(loadLevel(3.0f).fromCache) << "the level changed";
  EXPECT_TRUE(loadLevel(3.0f).fromCache);
}

}  // namespace
}  // namespace engine::test
