// When the autoplay throws and strikes, with the shipped player's inventory (NukeArea level 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/AutoplayCloseCombat.h"
#include "game_flow/LevelSelection.h"
#include "player/weaponselector.h"
#include "support/ShippedContentFixture.h"

namespace autoplay::test {
namespace {

using engine::Vec3;

// The inventory is the shipped player's own, taken once the level is loaded, so its counts are
// changed directly to set up the dry cases.
class AutoplayCloseCombatTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    // A failed load returns here, before the inventory is looked up.
    ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "NukeArea", 1));
    frames(12);
    inventory = weaponselector::Instance();
    ASSERT_NE(inventory, nullptr);
  }
  weaponselector* inventory = nullptr;
};

TEST_F(AutoplayCloseCombatTest, GrenadesGoAtGroupsInThrowingRangeAheadAndStrikesAtArmsLengthWhenDry) {
  const Vec3 eye(0, 1.7f, 0), ahead(0, 0, 1);
  struct Case {
    const char* what;
    std::vector<Vec3> foes;  // the first is the target
    Vec3 forward;
    bool grenade;
  };
  // Together the cases bracket the throwing range: 10 m is accepted, while 4 m and 25 m are
  // refused. In the last one the foes lie along +z and the view is along +x, 90 degrees away.
  const std::vector<Case> cases = {
      {"a pair at 10 m ahead", {{0, 0, 10}, {2, 0, 11}}, ahead, true},
      {"one alone", {{0, 0, 10}}, ahead, false},
      {"a pair too far", {{0, 0, 25}, {1, 0, 25}}, ahead, false},
      {"a pair too near", {{0, 0, 4}, {1, 0, 4}}, ahead, false},
      {"a pair off to the side of the view", {{0, 0, 10}, {1, 0, 10}}, Vec3(1, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new object for each case, because a throw holds back the next one from the same object.
    AutoplayCloseCombat combat;
    EXPECT_EQ(combat.decide(eye, c.forward, c.foes.front(), c.foes).grenade, c.grenade);
  }
  AutoplayCloseCombat combat;
  const std::vector<Vec3> pair = {{0, 0, 10}, {2, 0, 11}};
  // No frame runs between these two calls, so the clock stands still and the second falls inside
  // the interval.
  ASSERT_TRUE(combat.decide(eye, ahead, pair.front(), pair).grenade);
  EXPECT_FALSE(combat.decide(eye, ahead, pair.front(), pair).grenade) << "one throw per interval";
  // The fresh object below has no throw behind it, so only the empty count can refuse this one.
  inventory->grenade = 0;
  EXPECT_FALSE(AutoplayCloseCombat().decide(eye, ahead, pair.front(), pair).grenade) << "none left";

  const std::vector<Vec3> close = {{0, 0, 1.5f}};
  // The foe stays in the same place for both checks; only the rounds change, from 12 to 0.
  inventory->currentammo = 12;
  EXPECT_FALSE(AutoplayCloseCombat().decide(eye, ahead, close.front(), close).melee) << "rounds left: it shoots";
  inventory->currentammo = 0;
  EXPECT_TRUE(AutoplayCloseCombat().decide(eye, ahead, close.front(), close).melee);
}

}  // namespace
}  // namespace autoplay::test
