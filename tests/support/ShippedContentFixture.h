#pragma once
// A headless engine over the shipped content, with the player's data in a fresh temporary
// folder, for tests that load the real scenes and templates.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/EngineFixture.h"

namespace engine::test {

class ShippedContentFixture : public EngineFixture {
 protected:
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() / ("gf_shipped_" + std::to_string(::getpid()));
    EngineFixture::SetUp();
    engine().application().dataDir = dataDir_;
  }
  void TearDown() override {
    EngineFixture::TearDown();
    std::filesystem::remove_all(dataDir_);
  }
  EngineConfig config() const override {
    EngineConfig c = EngineFixture::config();
    c.contentDir = GF_CONTENT_DIR;
    return c;
  }

  std::filesystem::path dataDir_;
};

}  // namespace engine::test
