// The zombie level controller on the level-run stand-in: set-up from its tables, the reward
// and its double, and the shared scene's look in the other modes.
#include "LevelRunFixture.h"
#include "platform/render/RenderSettings.h"

namespace gameflow::test {
namespace {

using GameKeys::get;

class LevelManagerTest : public LevelRunFixture {
 protected:
  static constexpr int kLevels = 20;

  /// Builds the level with zombie tables (level n: reward 100 n + 200, n + 1 grenades) and runs its first frame.
  void startLevel(const std::string& mode, int level) {
    select(mode, "NukeArea", mode == "Zombie" ? GameKeys::LevelZombie : GameKeys::Level, level);
    buildLevel();
    look_ = create("Sky")->addComponent<engine::RenderSettings>();
    look_->fog = true;
    campaignOnly = create("CampaignCrates");
    zombieOnly = create("Barricades");
    zombieOnly->setActive(false);
    zombies->moveableObjects.emplace_back(campaignOnly);
    zombies->enableObjects.emplace_back(zombieOnly);
    zombies->coinsImage = create("CoinIcon");
    zombies->gameManager = gm;
    zombies->levelRewardText = textObject("ZombieReward");
    zombies->doubleRewardText = textObject("ZombieDoubleReward");
    for (int n = 1; n <= kLevels; ++n) {
      zombies->levelsCash.push_back(n == 3 ? 500 : 100 * n + 200);
      zombies->grenades.push_back(n + 1);
      zombies->ZombiesHealth.push_back(40 + n);
      zombies->playerRotationAngle.push_back(static_cast<float>(10 * n));
      GameObject* start = create("ZombieStart" + std::to_string(n));
      start->transform()->setPosition({static_cast<float>(n), 0.0f, -static_cast<float>(n)});
      zombies->playerSpwanPosition.emplace_back(start->transform());
      GameObject* group = create("ZombieLevel" + std::to_string(n));
      group->setActive(false);
      zombies->levelsList.emplace_back(group);
    }
    frames(1);
  }

  engine::RenderSettings* look_ = nullptr;
  GameObject* campaignOnly = nullptr;
  GameObject* zombieOnly = nullptr;
};

TEST_F(LevelManagerTest, ZombieLevelStartsFromItsTables) {
  startLevel("Zombie", 7);
  EXPECT_EQ(zombies->currentLevel, 7);
  EXPECT_FALSE(campaignOnly->activeSelf());
  EXPECT_TRUE(zombieOnly->activeSelf());
  EXPECT_FALSE(zombies->coinsImage->activeSelf());
  for (int n = 1; n <= kLevels; ++n) EXPECT_EQ(zombies->levelsList[n - 1]->activeSelf(), n == 7) << n;
  EXPECT_EQ(player->transform()->position(), engine::Vec3(7.0f, 0.0f, -7.0f));
  EXPECT_FLOAT_EQ(look->rotationX, 70.0f);
  EXPECT_EQ(weapons->grenade, 8);  // the table's, not the level start's ten
  EXPECT_EQ(zombies->zombieHealth(), 47);
  EXPECT_TRUE(look_->fog);  // zombie mode keeps the scene's fog
}

TEST_F(LevelManagerTest, VictoryPaysTheTableAndTheDoubleRewardPaysTwiceMore) {
  GameKeys::set(GameKeys::Cash, 70);
  startLevel("Zombie", 3);
  // The wave spawner's order: the run's end settles the table's reward with the rest of the win.
  gm->GameComplete();
  zombies->SetFixedZombieLevelsCash();
  EXPECT_EQ(zombies->totalReward, 500);
  const int credited = cash() - 70;  // the table's 500 and the campaign table's entry
  EXPECT_GE(credited, 500);
  EXPECT_EQ(textOf(zombies->levelRewardText), std::to_string(credited));
  EXPECT_EQ(textOf(zombies->doubleRewardText), "1000");

  engine().application().internetReachable = false;
  zombies->ShowDoubleRewardAd();
  EXPECT_EQ(cash(), 70 + credited);
  EXPECT_FALSE(zombies->isRewarded);

  engine().application().internetReachable = true;
  zombies->ShowDoubleRewardAd();
  seconds(0.6f);  // a watched ad pays half a second after it closes
  EXPECT_TRUE(zombies->isRewarded);
  EXPECT_EQ(cash(), 70 + credited + 1000);
  EXPECT_EQ(textOf(zombies->levelRewardText), std::to_string(credited + 1000));
  zombies->ShowDoubleRewardAd();  // asked for once, paid once
  seconds(0.6f);
  EXPECT_EQ(cash(), 70 + credited + 1000);
}

TEST_F(LevelManagerTest, OtherModesOfTheSharedSceneTurnTheFogOffAndLeaveTheSceneryAlone) {
  startLevel("Campaign", 2);
  EXPECT_FALSE(look_->fog);
  EXPECT_TRUE(campaignOnly->activeSelf());
  EXPECT_FALSE(zombieOnly->activeSelf());
  for (const auto& group : zombies->levelsList) EXPECT_FALSE(group->activeSelf());
}

TEST_F(LevelManagerTest, AStoredLevelBeyondTheTablesPlaysTheLastOne) {
  startLevel("Zombie", 35);
  EXPECT_EQ(zombies->currentLevel, kLevels);
  EXPECT_TRUE(zombies->levelsList[kLevels - 1]->activeSelf());
  EXPECT_EQ(weapons->grenade, kLevels + 1);
}

}  // namespace
}  // namespace gameflow::test
