/*
 * Loads each campaign map's template by itself, without starting a level, and checks that it holds
 * the props play relies on. Tagged pickups are counted by walking the whole transform tree;
 * barrels and ladders are found by component.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "player/Ladder.h"
#include "player/explosive.h"
#include "support/ShippedContentFixture.h"

namespace content::test {
namespace {

using CampaignMapPropsTest = engine::test::ShippedContentFixture;

// Every campaign map has something to pick up, something to blow up and a ladder to a floor
// higher than the ground.
TEST_F(CampaignMapPropsTest, EveryMapHasPickupsBarrelsAndALadderUp) {
  for (const char* map : {"NukeArea", "OctaneGhost", "CityArea"}) {
    SCOPED_TRACE(map);
    engine::GameObject* root =
        engine::instantiate(engine().assets().templateRoot(std::string("templates/maps/") + map + ".json"));
    ASSERT_NE(root, nullptr);
    int health = 0, grenades = 0;
    // A lambda cannot name itself, so it is passed in as its own first argument to recurse.
    // compareTag gives a bool, which adds 0 or 1.
    const auto count = [&](const auto& self, const engine::Transform* t) -> void {
      health += t->gameObject()->compareTag("Health");
      grenades += t->gameObject()->compareTag("Gernade");
      for (const engine::Transform* child : t->children()) self(self, child);
    };
    count(count, root->transform());
    EXPECT_GE(health, 2);
    EXPECT_GE(grenades, 2);
    EXPECT_GE(root->getComponentsInChildren<explosive>().size(), 3u);
    const auto ladders = root->getComponentsInChildren<Ladder>();
    ASSERT_FALSE(ladders.empty());
    for (const Ladder* ladder : ladders) {
      // Both ends must be set before their heights are compared below.
      ASSERT_TRUE(ladder->ladderBottom && ladder->ladderTop);
      EXPECT_GT(ladder->ladderTop->position().y - ladder->ladderBottom->position().y, 3.0f);
    }
    // Removed at once, so the maps do not pile up in one world.
    engine().world().destroyImmediate(root);
  }
}

}  // namespace
}  // namespace content::test
