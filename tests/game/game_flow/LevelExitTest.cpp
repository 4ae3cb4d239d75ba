/*
 * Leaves a running level through the game manager's Next, Restart and Home, and checks the stored
 * progress and the scene that becomes active. Next writes its keys at once and loads the scene
 * after a delay, so the clock is run on; Restart and Home have switched scene by the time they
 * return.
 */
#include <gtest/gtest.h>

#include "LevelRunFixture.h"

namespace gameflow::test {
namespace {

using GameKeys::get;

class LevelExitTest : public LevelRunFixture {};

TEST_F(LevelExitTest, NextWritesTheFollowingLevelAndLoadsTheModesScene) {
  struct Case {
    const char* mode;
    const char* map;
    GameKeys::IntKey levelKey, unlockKey;
    int scene;
  } cases[] = {
      {"Campaign", "NukeArea", GameKeys::Level, GameKeys::Unlock, 3},
      {"Campaign", "OctaneGhost", GameKeys::Level2, GameKeys::Unlock2, 2},
      {"Campaign", "CityArea", GameKeys::Level3, GameKeys::Unlock3, 4},
      {"Sniper", "", GameKeys::LevelSniper, GameKeys::UnlockSniperLevel, 4},
      {"Zombie", "", GameKeys::LevelZombie, GameKeys::UnlockZombieLevel, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.map);
    TearDown();
    SetUp();
    select(c.mode, c.map, c.levelKey, 4);
    GameKeys::set(c.unlockKey, 3);
    buildLevel();
    frames(1);
    engine().clock().setTimeScale(0.0f);  // as an end panel leaves it

    gm->Next();
    EXPECT_EQ(engine().clock().timeScale(), 1.0f);
    EXPECT_EQ(get(c.levelKey), 5);
    EXPECT_EQ(get(c.unlockKey), 4);  // for CityArea this is its only advance
    EXPECT_EQ(shownPanel(), GameManager::LoadingPanel);
    engine().runSeconds(1.45f);
    // An index of -1 means that no scene has been loaded yet; the load falls between 1.45 and 1.65
    // seconds.
    EXPECT_EQ(engine().scenes().activeIndex(), -1);
    engine().runSeconds(0.2f);
    EXPECT_EQ(engine().scenes().activeIndex(), c.scene);
  }
}

TEST_F(LevelExitTest, NextAfterAVictoryDoesNotAdvanceTheUnlockCounterAgain) {
  select("Campaign", "NukeArea", GameKeys::Level, 7);
  GameKeys::set(GameKeys::Unlock, 6);
  buildLevel();
  frames(1);
  // Winning already moves the unlock counter from 6 to 7, so Next must advance the level alone,
  // from 7 to 8.
  gm->GameComplete();
  gm->Next();
  EXPECT_EQ(get(GameKeys::Unlock), 7);
  EXPECT_EQ(get(GameKeys::Level), 8);
}

TEST_F(LevelExitTest, NextOutsideTheTableOnlyAsksForAnAdvert) {
  select("MultiPlayer", "", GameKeys::Level, 4);
  buildLevel();
  frames(1);
  gm->Next();
  EXPECT_EQ(get(GameKeys::Level), 4);
  // Longer than the delay after which the listed modes load.
  engine().runSeconds(2.0f);
  EXPECT_EQ(engine().scenes().activeIndex(), -1);
}

TEST_F(LevelExitTest, HomeAndRestartLoadTheirScenes) {
  // Restart reloads the active scene, so one must be active first.
  engine().scenes().loadNow(3);
  select("Zombie", "", GameKeys::LevelZombie, 2);
  buildLevel();
  frames(1);
  gm->Restart();
  EXPECT_EQ(engine().scenes().activeIndex(), 3);
  EXPECT_EQ(engine::find("GameManager"), nullptr);  // the scene was reloaded without it

  // The reload removed the game manager, so the level is built again before Home is called.
  buildLevel();
  frames(1);
  gm->Home();
  EXPECT_EQ(engine().scenes().activeIndex(), 1);
}

}  // namespace
}  // namespace gameflow::test
