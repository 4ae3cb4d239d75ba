#pragma once
// A headless engine reading the shipped content, for tests that build their objects from the
// real templates and scenes and need no player data folder.
#include "support/EngineFixture.h"

namespace engine::test {

class ContentFixture : public EngineFixture {
 protected:
  EngineConfig config() const override {
    EngineConfig c = EngineFixture::config();
    c.contentDir = GF_CONTENT_DIR;
    return c;
  }
};

}  // namespace engine::test
