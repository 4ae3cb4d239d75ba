#include <gtest/gtest.h>

#include <string>

#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelManager.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelsController.h"
#include "platform/core/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/playercontroller.h"
#include "services/AdsManager.h"
#include "support/ShippedContentFixture.h"
#include "support/UiTap.h"

namespace gameflow::test {
namespace {

using engine::GameObject;
using engine::test::activeChild;
using engine::test::tap;

// The shipped level scenes' end panels, pressed through the UI as a player's finger would, with
// the shipped start-up scene's house ad networks behind the double-reward buttons.
class EndPanelsTest : public engine::test::ShippedContentFixture {
 protected:
  /// The game from its start-up scene to the menu, then the level as the command line starts it.
  void play(const char* mode, const char* map, int level) {
    engine().scenes().loadNow(Scenes::Startup);
    seconds(3.5f);  // the menu is up and the rewarded ads have loaded
    ASSERT_TRUE(AdsManager::Instance);
    ASSERT_NO_FATAL_FAILURE(loadLevel(mode, map, level));
    frames(3);
    run = GameManager::Instance();
    ASSERT_NE(run, nullptr);
  }
  int cash() const { return GameKeys::get(GameKeys::Cash); }
  GameObject* panel(int index) const { return run->reference[static_cast<size_t>(index)].get(); }
  std::string textIn(int index, const std::string& name) const {
    GameObject* o = activeChild(panel(index), name);
    const auto* t = o ? o->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  /// The player falls as it would to a soldier's bullets.
  void die() {
    auto* player = engine::findObjectOfType<playercontroller>();
    ASSERT_NE(player, nullptr);
    player->Damage(1e6f);
    frames(2);  // the player notices its death on its next frame
  }
  GameObject* closeButton() { return activeChild(AdsManager::Instance->gameObject(), "AdClose"); }
  /// Taps the panel's double-reward button and, when a card comes up, watches it to its end (or
  /// closes it early) and taps its close button.
  bool pressDoubleReward(int index, const char* button, bool watchToTheEnd = true) {
    if (!tap(activeChild(panel(index), button))) return false;
    seconds(0.5f);
    if (!closeButton()) return true;  // nothing came up
    seconds(watchToTheEnd ? 5.5f : 1.0f);
    tap(closeButton());
    seconds(1.0f);  // a watched ad pays half a second after it closes
    return true;
  }

  GameManager* run = nullptr;
};

TEST_F(EndPanelsTest, EveryDoubleRewardPaysOnceAfterAWatchedAdAndCanBeRetriedAfterASkippedOne) {
  struct Case {
    const char* mode;
    const char* map;
    int level;
    bool victory;
    const char* button;
  } cases[] = {{"Campaign", "NukeArea", 5, false, "DoubleReward"},
               {"Campaign", "NukeArea", 5, true, "DoubleReward"},
               {"Sniper", "", 3, false, "DoubleReward"},
               {"Zombie", "", 2, true, "ZombieDoubleReward"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.victory ? " victory" : " defeat"));
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(play(c.mode, c.map, c.level));
    if (c.victory) {
      run->GameComplete();
    } else {
      ASSERT_NO_FATAL_FAILURE(die());
    }
    const int paid = cash();
    seconds(7.0f);  // past the effects and any rank-up panel
    const int shown = c.victory ? GameManager::VictoryPanel : GameManager::DefeatPanel;
    ASSERT_TRUE(panel(shown)->activeSelf());
    EXPECT_EQ(cash(), paid) << "the panel only shows what the run's end paid";
    EXPECT_EQ(textIn(shown, c.victory ? "LevelRewardText" : "DefeatRewardText"), std::to_string(paid));
    const int doubled = run->result().doubleReward;
    ASSERT_GT(doubled, 0);
    EXPECT_EQ(textIn(shown, c.victory ? "DoubleRewardText" : "DefeatDoubleRewardText"), std::to_string(doubled));

    ASSERT_TRUE(pressDoubleReward(shown, c.button, false));  // closed early: nothing paid
    EXPECT_EQ(cash(), paid);
    seconds(3.0f);  // the next ad has loaded
    ASSERT_TRUE(pressDoubleReward(shown, c.button));
    EXPECT_EQ(cash(), paid + doubled);
    EXPECT_EQ(textIn(shown, c.victory ? "LevelRewardText" : "DefeatRewardText"), std::to_string(paid + doubled));
    seconds(3.0f);
    pressDoubleReward(shown, c.button);  // not interactable any more: no ad, no pay
    EXPECT_EQ(cash(), paid + doubled);
    GameObject* again = activeChild(panel(shown), c.button);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getComponent<engine::Button>()->interactable);
  }
}

TEST_F(EndPanelsTest, AZombieDefeatPaysNothingAndOffersNoDoubleReward) {
  ASSERT_NO_FATAL_FAILURE(play("Zombie", "", 2));
  ASSERT_NO_FATAL_FAILURE(die());
  seconds(2.5f);
  ASSERT_TRUE(panel(GameManager::DefeatPanel)->activeSelf());
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(textIn(GameManager::DefeatPanel, "DefeatRewardText"), "0");
  EXPECT_EQ(activeChild(panel(GameManager::DefeatPanel), "DoubleReward"), nullptr);
  EXPECT_EQ(textIn(GameManager::DefeatPanel, "DefeatDoubleRewardText"), "");
}

TEST_F(EndPanelsTest, OfflineNoEndPanelOffersADoubleReward) {
  for (bool victory : {true, false}) {
    SCOPED_TRACE(victory ? "victory" : "defeat");
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(play("Campaign", "NukeArea", 5));
    engine().application().internetReachable = false;
    if (victory) run->GameComplete();
    else ASSERT_NO_FATAL_FAILURE(die());
    seconds(7.0f);
    const int shown = victory ? GameManager::VictoryPanel : GameManager::DefeatPanel;
    ASSERT_TRUE(panel(shown)->activeSelf());
    EXPECT_EQ(activeChild(panel(shown), "DoubleReward"), nullptr);
    EXPECT_EQ(textIn(shown, victory ? "DoubleRewardText" : "DefeatDoubleRewardText"), "");
  }
}

// A run ends once, the first way: a death after the win, or a last soldier falling after the
// player, changes neither the panel nor the pay.
TEST_F(EndPanelsTest, ARunEndsOnceWithItsFirstEnding) {
  for (bool winFirst : {true, false}) {
    SCOPED_TRACE(winFirst ? "win, then die" : "die, then win");
    TearDown();
    SetUp();
    GameKeys::set(GameKeys::Unlock, 4);
    ASSERT_NO_FATAL_FAILURE(play("Campaign", "NukeArea", 5));
    const int reward = LevelsController::Instance()->GetCurnt_LvlReward();
    if (winFirst) {
      run->GameComplete();
      seconds(1.0f);
      ASSERT_NO_FATAL_FAILURE(die());
    } else {
      ASSERT_NO_FATAL_FAILURE(die());
      seconds(1.0f);
      run->GameComplete();
    }
    seconds(7.0f);
    EXPECT_EQ(panel(GameManager::VictoryPanel)->activeSelf(), winFirst);
    EXPECT_EQ(panel(GameManager::DefeatPanel)->activeSelf(), !winFirst);
    EXPECT_EQ(cash(), winFirst ? 2 * reward : reward);
    EXPECT_EQ(GameKeys::get(GameKeys::Unlock), winFirst ? 5 : 4);
  }
}

}  // namespace
}  // namespace gameflow::test
