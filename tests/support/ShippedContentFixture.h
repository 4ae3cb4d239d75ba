#pragma once
// A headless engine over the shipped content, with the player's data in a fresh temporary
// folder of the test's own, for tests that load the real scenes and templates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game_flow/LevelSelection.h"
#include "support/ContentFixture.h"

namespace engine::test {

class ShippedContentFixture : public ContentFixture {
 protected:
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    dataDir_ = std::filesystem::temp_directory_path() / ("gf_shipped_" + std::to_string(::getpid()) + "_" + test);
    std::filesystem::remove_all(dataDir_);
    ContentFixture::SetUp();
    engine().application().dataDir = dataDir_;
  }
  void TearDown() override {
    ContentFixture::TearDown();
    std::filesystem::remove_all(dataDir_);
  }

  /// Stores a level chosen as the command line chooses it (`--mode/--map/--level`) and loads its
  /// scene now; wrap in ASSERT_NO_FATAL_FAILURE.
  void loadLevel(std::string_view mode, std::string_view map, int level) {
    std::string error;
    const std::optional<int> scene = LevelSelection::writeDirectStart(mode, map, level, error);
    ASSERT_TRUE(scene) << error;
    engine().scenes().loadNow(*scene);
  }

  std::filesystem::path dataDir_;
};

}  // namespace engine::test
