/*
 * Builds a tiny project of five scenes on disk and checks which one the startup scene leads to:
 * scene 1 by default, or the one named in StartupRoute.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game_flow/LevelSelection.h"
#include "support/EngineFixture.h"

namespace front_end::test {
namespace {

namespace fs = std::filesystem;

class StartupSceneLoaderTest : public engine::test::EngineFixture {
 protected:
  // The files must be written before the base SetUp, which starts the engine on the directory that
  // config() names. The process id keeps test processes that run side by side out of each other's
  // directory.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gf_startup_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "project.json") << R"({"scenes": ["scenes/s0.json", "scenes/s1.json", "scenes/s2.json",
                                                "scenes/s3.json", "scenes/s4.json"]})";
    std::ofstream(dir_ / "scenes/s0.json") << R"({"objects": [{"name": "Startup",
                                                 "components": [{"type": "StartupSceneLoader"}]}]})";
    for (int i = 1; i < 5; ++i)
      std::ofstream(dir_ / "scenes" / ("s" + std::to_string(i) + ".json")) << R"({"objects": []})";
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    fs::remove_all(dir_);
  }
  engine::EngineConfig config() const override {
    engine::EngineConfig c = EngineFixture::config();
    c.contentDir = dir_;
    return c;
  }
  fs::path dir_;
};

TEST_F(StartupSceneLoaderTest, LoadsTheMenuInTheBackground) {
  engine().scenes().loadNow(0);
  frames(5);
  EXPECT_EQ(engine().scenes().activeIndex(), 1);
}

TEST_F(StartupSceneLoaderTest, GoesStraightToALevelAskedForDirectly) {
  // Set before scene 0 loads, because the loader in that scene acts on it.
  engine().module<StartupRoute>().nextScene = 4;
  engine().scenes().loadNow(0);
  frames(5);
  EXPECT_EQ(engine().scenes().activeIndex(), 4);
}

}  // namespace
}  // namespace front_end::test
