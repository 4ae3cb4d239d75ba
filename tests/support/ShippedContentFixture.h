#pragma once
// The headless engine fixture reading the game's own content folder, for tests of what ships.
#include "support/EngineFixture.h"

namespace engine::test {

class ShippedContentFixture : public EngineFixture {
 protected:
  EngineConfig config() const override {
    EngineConfig c = EngineFixture::config();
    c.contentDir = GF_CONTENT_DIR;
    return c;
  }
};

}  // namespace engine::test
