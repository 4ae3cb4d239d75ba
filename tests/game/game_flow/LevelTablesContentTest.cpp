// The shipped level tables: every record keeps the limits the level controllers rely on, and
// rewards grow with the level.
#include <gtest/gtest.h>

#include "game_flow/LevelsController.h"
#include "game_flow/LevelsControllerSniper.h"
#include "support/ContentFixture.h"

namespace gameflow::test {
namespace {

// Reads the level templates as loaded assets, without starting a level, so the tables are seen as
// they were authored.
class LevelTablesContentTest : public engine::test::ContentFixture {
 protected:
  template <class T>
  T* controller(const std::string& path) {
    // Only the template's root object is searched. A missing file and a root without the component
    // both give null, which is why each caller asserts the pointer before using it.
    engine::GameObject* root = engine().assets().templateRoot(path);
    return root ? root->getComponent<T>() : nullptr;
  }
};

// All three campaign maps are held to the same shape: 50 levels, 50 rewards and four enemy
// templates.
TEST_F(LevelTablesContentTest, CampaignMapsHaveFiftyFairLevelsWithGrowingRewards) {
  for (const char* map : {"NukeArea", "OctaneGhost", "CityArea"}) {
    SCOPED_TRACE(map);
    auto* levels = controller<LevelsController>(std::string("templates/levels/") + map + "_campaign.json");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->levelData.size(), 50u);
    ASSERT_EQ(levels->levelReward.size(), 50u);
    EXPECT_EQ(levels->enemyTemplates.size(), 4u);
    for (size_t i = 0; i < 50; ++i) {
      const Enemy& r = levels->levelData[i];
      EXPECT_TRUE(r.playerSpwanPosition) << i;
      // Campaign soldiers fight four at a time, so a level that starts with a fighting batch needs
      // at least four to fill it.
      if (r.enemiesWave >= 1) {
        EXPECT_GE(r.enemiesType.size(), 4u) << i;
      }
      // A soldier without a matching spawn point is not spawned, so points may outnumber soldiers
      // but never the reverse.
      EXPECT_GE(r.enemiesPosition.size(), r.enemiesType.size()) << i;
      for (const auto& p : r.enemiesPosition) EXPECT_TRUE(p) << i;
      if (i > 0) {
        // Rewards must rise strictly from level to level, while the soldier count on the next line
        // may stay equal but not fall.
        EXPECT_GT(levels->levelReward[i], levels->levelReward[i - 1]);
        EXPECT_GE(r.enemiesType.size(), levels->levelData[i - 1].enemiesType.size());
      }
    }
  }
}

// The perch must lie well above the trigger ground, since touching that ground kills the player.
TEST_F(LevelTablesContentTest, SniperHasTenLevelsWithTheGroundBelowThePerch) {
  auto* sniper = controller<LevelsControllerSniper>("templates/levels/CityArea_sniper.json");
  ASSERT_NE(sniper, nullptr);
  ASSERT_EQ(sniper->levelManager.size(), 10u);
  ASSERT_EQ(sniper->missionReward.size(), 10u);
  ASSERT_TRUE(sniper->sniperGroundColider);
  for (size_t i = 0; i < 10; ++i) {
    const Enemies& r = sniper->levelManager[i];
    // The wave is the number of targets awake at the start, so it must be at least 1 and cannot
    // exceed the number of soldiers in the record.
    EXPECT_LE(static_cast<size_t>(r.enemiesWave), r.enemiesType.size());
    EXPECT_GE(r.enemiesWave, 1);
    EXPECT_EQ(r.enemiesPosition.size(), r.enemiesType.size());
    // With the ground at height 0, the player must start higher than 5.
    EXPECT_GT(r.playerSpwanPosition->position().y, sniper->sniperGroundColider->transform()->position().y + 5.0f);
  }
}

}  // namespace
}  // namespace gameflow::test
