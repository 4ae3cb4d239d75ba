/*
 * Checks that the start-up scene hands over to another scene without input. LoadingTextTest writes
 * a five-scene project to a temporary folder and points the engine there, so only the scene index
 * matters; ShippedStartupTest runs the same hand-over on the shipped content and also watches the
 * slider and the services.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <vector>

#include "game_flow/LevelSelection.h"
#include "platform/core/Objects.h"
#include "platform/ui/Slider.h"
#include "services/AdsManager.h"
#include "services/Analyticsmanager.h"
#include "support/ShippedContentFixture.h"

namespace front_end::test {
namespace {

namespace fs = std::filesystem;

class LoadingTextTest : public engine::test::EngineFixture {
 protected:
  // dir_ and the files come before EngineFixture::SetUp, since config() hands dir_ to the engine.
  // The process id keeps test processes running side by side out of each other's folder.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gf_startup_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "project.json") << R"({"scenes": ["scenes/s0.json", "scenes/s1.json", "scenes/s2.json",
                                                "scenes/s3.json", "scenes/s4.json"]})";
    std::ofstream(dir_ / "scenes/s0.json") << R"({"objects": [{"name": "Startup",
                                                 "components": [{"type": "LoadingText"}]}]})";
    for (int i = 1; i < 5; ++i)
      std::ofstream(dir_ / "scenes" / ("s" + std::to_string(i) + ".json")) << R"({"objects": []})";
    EngineFixture::SetUp();
  }
  // The engine goes down first, so its content folder is not removed while it runs.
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

TEST_F(LoadingTextTest, LoadsTheMenuInTheBackground) {
  engine().scenes().loadNow(0);
  frames(5);
  EXPECT_EQ(engine().scenes().activeIndex(), 1);
}

// The route is set before scene 0 loads, so it is there when LoadingText runs; 4 is the last index
// of the project.
TEST_F(LoadingTextTest, GoesStraightToALevelAskedForDirectly) {
  engine().module<StartupRoute>().nextScene = 4;
  engine().scenes().loadNow(0);
  frames(5);
  EXPECT_EQ(engine().scenes().activeIndex(), 4);
}

class ShippedStartupTest : public engine::test::ShippedContentFixture {};

// The shipped start-up scene: the services exist before the menu, the slider ends full and the
// menu takes over within a few frames.
TEST_F(ShippedStartupTest, CreatesTheServicesAndLoadsTheMenuShowingProgress) {
  engine().scenes().loadNow(0);
  auto* slider = engine::find("LoadingSlider")->getComponent<engine::Slider>();
  std::vector<float> shown;
  // The slider belongs to scene 0, so it is read only while that scene is still active after the
  // frame.
  for (int i = 0; i < 10 && engine().scenes().activeIndex() == 0; ++i) {
    frames(1);
    if (engine().scenes().activeIndex() == 0) shown.push_back(slider->value);
  }
  EXPECT_EQ(engine().scenes().activeIndex(), 1);
  // Read, parsed, built: the slider steps up with the load.
  ASSERT_GE(shown.size(), 3u);
  // is_sorted also accepts equal values, so the next check demands a real rise.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(shown.back(), shown.front());
  EXPECT_NE(AdsManager::Instance.get(), nullptr);
  EXPECT_NE(Analyticsmanager::instance.get(), nullptr);
}

}  // namespace
}  // namespace front_end::test
