#include <gtest/gtest.h>

#include "platform/core/Objects.h"
#include "player/Ladder.h"
#include "player/TriggerWeapon.h"
#include "support/EngineFixture.h"

namespace player::test {
namespace {

class PlayerContentTest : public engine::test::EngineFixture {
 protected:
  engine::EngineConfig config() const override {
    engine::EngineConfig c = EngineFixture::config();
    c.contentDir = GF_SOURCE_DIR "/content";
    return c;
  }
};

TEST_F(PlayerContentTest, TheTestAreaHasAWiredLadderAndEveryPickup) {
  engine::GameObject* area = engine::instantiate(engine().assets().templateRoot("templates/player_test_area.json"));
  ASSERT_NE(area, nullptr);
  auto* ladder = area->getComponentInChildren<Ladder>();
  ASSERT_NE(ladder, nullptr);
  ASSERT_TRUE(ladder->ladderBottom && ladder->ladderTop);
  EXPECT_GT(ladder->ladderTop->position().y - ladder->ladderBottom->position().y, 10.0f);
  for (const char* tag : {"Health", "Gernade", "PickUpWeapon"}) EXPECT_NE(engine::findWithTag(tag), nullptr) << tag;
  EXPECT_NE(area->getComponentInChildren<TriggerWeapon>(), nullptr);
}

}  // namespace
}  // namespace player::test
