/*
 * Plays levels of every mode from their start to an ending and checks the panels, stored progress,
 * coins and logged events that GameManager leaves. A test writes its preferences, startLevel
 * selects the mode and level and builds the scene, then GameComplete or GameFail begins the ending
 * and gameSeconds steps the clock past each timed change. Timed checks sit in pairs just before
 * and just after the expected moment. Tests that build several levels call TearDown and SetUp
 * before each one, so that no run inherits stored keys or a stopped clock from the run before.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game_flow/LevelSelection.h"
#include "LevelRunFixture.h"

namespace gameflow::test {
namespace {

using GameKeys::get;

// Adds a single call that brings a level to the point where its start-up work is done and play has
// begun.
class GameManagerTest : public LevelRunFixture {
 protected:
  /// Selects, builds the level scene and runs its first frame.
  void startLevel(const std::string& mode, const std::string& map, const GameKeys::IntKey& key, int level) {
    // The selection has to be stored before the scene is built, because the scene takes its mode,
    // map and level from it while starting. The frame afterwards lets start-up finish, so callers
    // can check events and positions at once.
    select(mode, map, key, level);
    buildLevel();
    frames(1);
  }
};

TEST_F(GameManagerTest, CampaignVictoryOnNukeAreaUnlocksSelectsAndPaysTwice) {
  GameKeys::set(GameKeys::Unlock, 6);
  // Three is not a multiple of five, so no rank-up panel comes between the effect and the victory
  // panel timed below.
  GameKeys::set(GameKeys::TotalKill, 3);
  startLevel("Campaign", "NukeArea", GameKeys::Level, 7);
  EXPECT_EQ(gm->currentLevel, 7);
  // GameManager counts levels from 1 while the campaign controller holds the table index, so level
  // 7 is entry 6.
  EXPECT_EQ(levels->currentLevel, 6);

  gm->GameComplete();
  // Winning level 7 with 6 levels unlocked moves the counter on by one.
  EXPECT_EQ(get(GameKeys::Unlock), 7);
  EXPECT_EQ(get(GameKeys::SelectedLevel), 7);
  EXPECT_EQ(gm->selectedLevel, 7);
  EXPECT_EQ(cash(), campaignReward(7));  // GameStats credit
  EXPECT_EQ(events(), (std::vector<LoggedEvent>{{"level_start", "CNML7"}, {"level_complete", "CNML7"}}));

  gameSeconds(4.4f);
  EXPECT_EQ(shownPanel(), GameManager::VictoryPanel);
  EXPECT_EQ(cash(), 2 * campaignReward(7));  // VictoryStats credits the level again
  // The victory panel stops game time, so anything timed by the game clock stands still from here
  // on.
  EXPECT_EQ(engine().clock().timeScale(), 0.0f);
  EXPECT_TRUE(GameKeys::isSet(GameKeys::Tutorial));
}

// CityArea has a victory step like the other two maps, but keeps its start code alone: no
// complete event.
TEST_F(GameManagerTest, CampaignVictoryOnCityAreaPaysUnlocksAndSelectsWithoutAnEvent) {
  GameKeys::set(GameKeys::Unlock3, 3);
  startLevel("Campaign", "CityArea", GameKeys::Level3, 4);
  gm->GameComplete();
  EXPECT_EQ(get(GameKeys::Unlock3), 4);
  EXPECT_EQ(get(GameKeys::SelectedLevel3), 4);
  EXPECT_EQ(cash(), campaignReward(4));
  // Keeps the check above meaningful: with a reward of 0 it would also hold if nothing had been
  // paid.
  EXPECT_GT(campaignReward(4), 0);
  EXPECT_EQ(events(), (std::vector<LoggedEvent>{{"level_start", "COML4"}}));
}

// With 12 unlocked, winning level 7 again must not raise or lower the counter. The selection
// follows the counter and not the level just played, so it becomes 12 and not 7.
TEST_F(GameManagerTest, ReplayingAClearedLevelKeepsTheUnlockCounter) {
  GameKeys::set(GameKeys::Unlock, 12);
  startLevel("Campaign", "NukeArea", GameKeys::Level, 7);
  gm->GameComplete();
  EXPECT_EQ(get(GameKeys::Unlock), 12);
  EXPECT_EQ(get(GameKeys::SelectedLevel), 12);
}

// Each map is tried on both sides of its bound: 49 is the last level that stores a selection on
// NukeArea and CityArea, 29 on OctaneGhost.
TEST_F(GameManagerTest, SelectedLevelIsWrittenOnlyUpToTheMapsBound) {
  struct Case {
    const char* map;
    GameKeys::IntKey levelKey, selectedKey;
    int level;
    bool written;
  } cases[] = {
      {"NukeArea", GameKeys::Level, GameKeys::SelectedLevel, 49, true},
      {"NukeArea", GameKeys::Level, GameKeys::SelectedLevel, 50, false},
      {"OctaneGhost", GameKeys::Level2, GameKeys::SelectedLevel2, 29, true},
      {"OctaneGhost", GameKeys::Level2, GameKeys::SelectedLevel2, 30, false},
      {"CityArea", GameKeys::Level3, GameKeys::SelectedLevel3, 49, true},
      {"CityArea", GameKeys::Level3, GameKeys::SelectedLevel3, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.map) + " " + std::to_string(c.level));
    TearDown();
    SetUp();
    startLevel("Campaign", c.map, c.levelKey, c.level);
    gm->GameComplete();
    // Tests for the key itself, since reading a value could not tell a key that was never written
    // from one holding the default.
    EXPECT_EQ(GameKeys::has(c.selectedKey.name), c.written);
  }
}

// Walks the ending in game time: the effect appears at about 2 s and goes at about 4.3 s, when
// either the rank-up or the victory panel takes over. A rank-up panel gives way to victory at
// about 6.8 s.
TEST_F(GameManagerTest, RankUpPanelExactlyWhenTotalKillIsAMultipleOfFiveTimedInGameTime) {
  for (int kills : {0, 5, 10, 1, 4, 7}) {
    SCOPED_TRACE("totalKill " + std::to_string(kills));
    TearDown();
    SetUp();
    // Zero counts as a multiple of five, so a player without kills also gets the rank-up panel.
    const bool rankUp = kills % 5 == 0;
    GameKeys::set(GameKeys::TotalKill, kills);
    GameKeys::set(GameKeys::Rankup, 2);
    startLevel("Campaign", "OctaneGhost", GameKeys::Level2, 3);
    gm->GameComplete();
    // Half speed: the panel times follow game time, so they take twice as long in real time.
    engine().clock().setTimeScale(0.5f);

    gameSeconds(1.95f);
    EXPECT_FALSE(gm->winEffect->activeSelf());
    gameSeconds(0.1f);  // 2.05
    EXPECT_TRUE(gm->winEffect->activeSelf());
    EXPECT_FALSE(panels[GameManager::InPlay]->activeSelf());
    gameSeconds(2.2f);  // 4.25
    EXPECT_TRUE(gm->winEffect->activeSelf());
    gameSeconds(0.1f);  // 4.35
    EXPECT_EQ(shownPanel(), rankUp ? GameManager::RankUpPanel : GameManager::VictoryPanel);
    EXPECT_FALSE(gm->winEffect->activeSelf());
    // The stored rank rises by one with the panel, from 2 to 3, and is otherwise left as it was.
    EXPECT_EQ(get(GameKeys::Rankup), rankUp ? 3 : 2);
    if (rankUp) {
      gameSeconds(2.4f);  // 6.75
      EXPECT_EQ(shownPanel(), GameManager::RankUpPanel);
      gameSeconds(0.1f);  // 6.85
      EXPECT_EQ(shownPanel(), GameManager::VictoryPanel);
    }
    // Both paths finish on the victory panel with the clock stopped.
    EXPECT_EQ(engine().clock().timeScale(), 0.0f);
  }
}

// These modes skip the campaign's effect and rank-up stages: the panel follows directly at two
// seconds, although no kills are stored and zero would earn a rank-up in the campaign.
TEST_F(GameManagerTest, SniperAndZombieVictoryPanelAtTwoSecondsWithoutEffect) {
  for (const char* mode : {"Sniper", "Zombie"}) {
    SCOPED_TRACE(mode);
    TearDown();
    SetUp();
    const bool isSniper = std::string(mode) == "Sniper";
    startLevel(mode, "", isSniper ? GameKeys::LevelSniper : GameKeys::LevelZombie, 4);
    gm->GameComplete();
    gameSeconds(1.95f);
    EXPECT_EQ(shownPanel(), GameManager::InPlay);
    gameSeconds(0.1f);
    EXPECT_EQ(shownPanel(), GameManager::VictoryPanel);
    EXPECT_FALSE(gm->winEffect->activeSelf());
    // The mode's own counter advances by one from nothing, so winning level 4 stores 1 and not 4.
    EXPECT_EQ(get(isSniper ? GameKeys::UnlockSniperLevel : GameKeys::UnlockZombieLevel), 1);
    // The campaign table's entry at the campaign controller's configured index (0) is paid too.
    EXPECT_EQ(cash(), (isSniper ? sniperReward(4) : 0) + campaignReward(1));
  }
}

// The last level is taken per mode, and all three maps end at 50. This is separate from the bound
// on storing the selected level, which is lower on OctaneGhost.
TEST_F(GameManagerTest, LastLevelOfEachModeHidesTheNextButton) {
  struct Case {
    const char* mode;
    const char* map;
    GameKeys::IntKey key;
    int last;
  } cases[] = {
      {"Campaign", "NukeArea", GameKeys::Level, 50},   {"Campaign", "OctaneGhost", GameKeys::Level2, 50},
      {"Campaign", "CityArea", GameKeys::Level3, 50},  {"Sniper", "", GameKeys::LevelSniper, 10},
      {"Zombie", "", GameKeys::LevelZombie, 20},
  };
  for (const Case& c : cases) {
    // The level before the last shows that the button is normally visible, so a button hidden
    // everywhere would not pass.
    for (int level : {c.last - 1, c.last}) {
      SCOPED_TRACE(std::string(c.mode) + " " + c.map + " " + std::to_string(level));
      TearDown();
      SetUp();
      startLevel(c.mode, c.map, c.key, level);
      EXPECT_EQ(gm->nextState->activeSelf(), level != c.last);
    }
  }
}

TEST_F(GameManagerTest, OfflineVictoryHidesTheDoubleRewardButtons) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    TearDown();
    SetUp();
    // Set after SetUp, which provides a new engine, and before the level is built and won.
    engine().application().internetReachable = online;
    startLevel("Zombie", "", GameKeys::LevelZombie, 2);
    gm->GameComplete();
    for (const auto& button : gm->rewardBtns) EXPECT_EQ(button->activeSelf(), online);
  }
}

// Team deathmatch is played offline against bots: its pause stops it too.
TEST_F(GameManagerTest, PauseStopsGameTimeInEveryMode) {
  for (const char* mode : {"Campaign", "Sniper", "Zombie", "MultiPlayer"}) {
    SCOPED_TRACE(mode);
    TearDown();
    SetUp();
    startLevel(mode, "NukeArea", GameKeys::Level, 1);
    gm->Pause();
    EXPECT_EQ(shownPanel(), GameManager::PausePanel);
    EXPECT_EQ(engine().clock().timeScale(), 0.0f);
    // Sniper levels are played without the auto-shoot toggle.
    EXPECT_EQ(hud->autoShootOn[0]->activeSelf(), std::string(mode) != "Sniper");
    gm->Resume();
    EXPECT_EQ(shownPanel(), GameManager::InPlay);
    // Resume has to bring the time scale back to 1, or the level would stay frozen behind the play
    // panel.
    EXPECT_EQ(engine().clock().timeScale(), 1.0f);
  }
}

TEST_F(GameManagerTest, FailShowsTheDefeatPanelAfterTwoSecondsCreditsAndReports) {
  struct Case {
    const char* mode;
    const char* map;
    GameKeys::IntKey key;
    int level;
    int reward;
    // The fail code is the level's start code with an F in front, so CNML3 becomes FCNML3.
    // CityArea reports no failure and has an empty list.
    std::vector<LoggedEvent> failEvents;
  } cases[] = {
      {"Campaign", "NukeArea", GameKeys::Level, 3, campaignReward(3), {{"custom", "FCNML3"}}},
      {"Campaign", "OctaneGhost", GameKeys::Level2, 5, campaignReward(5), {{"custom", "FCOML5"}}},
      {"Campaign", "CityArea", GameKeys::Level3, 5, campaignReward(5), {}},
      {"Sniper", "", GameKeys::LevelSniper, 4, sniperReward(4), {{"custom", "FSML4"}}},
      {"Zombie", "", GameKeys::LevelZombie, 6, 0, {{"custom", "FZML6"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.map);
    TearDown();
    SetUp();
    startLevel(c.mode, c.map, c.key, c.level);
    // Remembers how many events the start logged, so that only those added by the failure are
    // compared below.
    const size_t startEvents = events().size();
    gm->GameFail();
    EXPECT_TRUE(gm->defeatEffect->activeSelf());
    gameSeconds(1.95f);
    EXPECT_EQ(shownPanel(), GameManager::InPlay);
    EXPECT_EQ(cash(), 0);
    gameSeconds(0.1f);
    EXPECT_EQ(shownPanel(), GameManager::DefeatPanel);
    EXPECT_FALSE(gm->defeatEffect->activeSelf());
    EXPECT_EQ(cash(), c.reward);
    const std::vector<LoggedEvent> all = events();
    EXPECT_EQ(std::vector<LoggedEvent>(all.begin() + static_cast<long>(startEvents), all.end()), c.failEvents);
    EXPECT_EQ(engine().clock().timeScale(), 0.0f);
  }
}

// The rows build on one another, so nothing is reset between them: 5 and 12 leave a best of 12, 20
// raises it, and 3 then leaves the 20 in place.
TEST_F(GameManagerTest, BestZombieKillsOnlyGrows) {
  startLevel("Zombie", "", GameKeys::LevelZombie, 1);
  // Stored after the level has started, together with the kill counts below, because a level start
  // sets the running count back to 0.
  GameKeys::set(GameKeys::TotalZombiesKilled, 12);
  for (auto [kills, best] : {std::pair{5, 12}, {12, 12}, {20, 20}, {3, 20}}) {
    Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = kills;
    gm->BEST_ZOMBIES_KILLS();
    EXPECT_EQ(get(GameKeys::TotalZombiesKilled), best) << kills << " kills";
  }
}

TEST_F(GameManagerTest, BestZombieKillsIsLeftAloneOutsideZombieMode) {
  startLevel("Campaign", "NukeArea", GameKeys::Level, 1);
  Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 30;
  gm->BEST_ZOMBIES_KILLS();
  // Outside zombie mode the key is not even created, so a campaign run cannot leave a record
  // behind.
  EXPECT_FALSE(GameKeys::has(GameKeys::TotalZombiesKilled.name));
}

// A map name the campaign does not know and the multiplayer mode log nothing, yet both still reach
// the play panel. CityArea shares OctaneGhost's COML code.
TEST_F(GameManagerTest, LevelStartEventsPerModeAndMap) {
  struct Case {
    const char* mode;
    const char* map;
    GameKeys::IntKey key;
    int level;
    std::vector<LoggedEvent> expected;
  } cases[] = {
      {"Campaign", "NukeArea", GameKeys::Level, 3, {{"level_start", "CNML3"}}},
      {"Campaign", "OctaneGhost", GameKeys::Level2, 4, {{"level_start", "COML4"}}},
      {"Campaign", "CityArea", GameKeys::Level3, 5, {{"level_start", "COML5"}}},
      {"Campaign", "Elsewhere", GameKeys::Level, 5, {}},
      {"Sniper", "", GameKeys::LevelSniper, 4, {{"level_start", "SML4"}}},
      {"Zombie", "", GameKeys::LevelZombie, 12, {{"level_start", "ZML12"}}},
      {"MultiPlayer", "", GameKeys::Level, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.map);
    TearDown();
    SetUp();
    startLevel(c.mode, c.map, c.key, c.level);
    EXPECT_EQ(events(), c.expected);
    EXPECT_EQ(shownPanel(), GameManager::InPlay);
  }
}

TEST_F(GameManagerTest, CampaignStartPlacesThePlayerAtTheLevelsSpawnPoint) {
  startLevel("Campaign", "OctaneGhost", GameKeys::Level2, 9);
  // Level 9 is entry 8 of the zero-based table.
  const engine::Transform* spawn = levels->levelData[8].playerSpwanPosition;
  EXPECT_EQ(player->transform()->position(), spawn->position());
  // Only the spawn point's turn about the vertical axis is compared with the look direction.
  EXPECT_FLOAT_EQ(look->rotationX, spawn->eulerAngles().y);
  EXPECT_EQ(weapons->grenade, 10);
}

TEST_F(GameManagerTest, PanelTextsShowTheRunsNumbers) {
  // Ten kills are a multiple of five, so this win ranks the player up and the text at the end
  // reads 5 instead of the stored 4.
  GameKeys::set(GameKeys::TotalKill, 10);
  GameKeys::set(GameKeys::Rankup, 4);
  startLevel("Campaign", "NukeArea", GameKeys::Level, 12);
  EXPECT_EQ(textOf(gm->levelNumber), "12");
  // The number shown is the count of enemies listed in the level's record, which for level 12 is
  // entry 11.
  EXPECT_EQ(textOf(gm->totalKill), std::to_string(levels->levelData[11].enemiesType.size()));
  gm->GameComplete();
  EXPECT_EQ(textOf(hud->levelRewardText), std::to_string(campaignReward(12)));
  gameSeconds(2.1f);
  EXPECT_EQ(textOf(gm->rankUp), "5");
}

TEST_F(GameManagerTest, ZombieDefeatShowsTheKills) {
  startLevel("Zombie", "", GameKeys::LevelZombie, 3);
  EXPECT_FALSE(gm->levelNumberG->activeSelf());
  EXPECT_FALSE(gm->totalKillG->activeSelf());
  // Set after the start, which clears the count, and before the failure whose panel shows it.
  Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 17;
  gm->BEST_ZOMBIES_KILLS();
  gm->GameFail();
  gameSeconds(2.1f);
  EXPECT_EQ(textOf(gm->ZombiesKills), "17");
  EXPECT_EQ(textOf(zombies->ZombiesFailKills), "17");
}

TEST_F(GameManagerTest, SniperStartTakesTheRecordsGrenades) {
  startLevel("Sniper", "", GameKeys::LevelSniper, 6);
  EXPECT_EQ(player->transform()->position(), sniper->levelManager[5].playerSpwanPosition->position());
  // Sniper levels take their grenades from the level's record, 8 for level 6, where a campaign
  // level starts with 10.
  EXPECT_EQ(weapons->grenade, 6 + 2);
}

// A stored level below the table is played as level 1 and one above it as the last level, so 0 and
// -3 give 1 and 99 gives 50.
TEST_F(GameManagerTest, StoredLevelOutsideItsTableFallsBackAndLogsOneLine) {
  for (auto [stored, played] : {std::pair{0, 1}, {-3, 1}, {99, 50}}) {
    SCOPED_TRACE("stored " + std::to_string(stored));
    TearDown();
    SetUp();
    // Created after SetUp, since it listens to that engine, and before the start, since the
    // fallback is logged there. Its scope ends with the loop body, ahead of the next TearDown.
    engine::test::LogCapture log(engine());
    startLevel("Campaign", "NukeArea", GameKeys::Level, stored);
    EXPECT_EQ(gm->currentLevel, played);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const auto& l) { return l.second.find("stored level") != std::string::npos; }),
              1);
    EXPECT_EQ(player->transform()->position(), levels->levelData[static_cast<size_t>(played - 1)].playerSpwanPosition->position());
    gm->GameComplete();
    // The reward belongs to the level actually played, so a stored 99 pays for level 50.
    EXPECT_EQ(cash(), campaignReward(played));
  }
}

TEST_F(GameManagerTest, VictoryOutsideTheCampaignWithAnIndexBeyondTheRewardTablePaysNothingExtra) {
  startLevel("Zombie", "", GameKeys::LevelZombie, 1);
  // A zombie win also reads the campaign's reward table at this index. It is moved past the
  // table's end after the start, so the lookup during the win has to notice it, pay nothing and
  // log one line.
  levels->currentLevel = 70;
  engine::test::LogCapture log(engine());
  gm->GameComplete();
  gameSeconds(2.1f);
  EXPECT_EQ(shownPanel(), GameManager::VictoryPanel);
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const auto& l) { return l.second.find("levelReward") != std::string::npos; }),
            1);
}

TEST_F(GameManagerTest, LevelStartResetsTheZombieKillCountAndAdvancesTheRateUsCounter) {
  // Both counters are static and outlive a scene, so the values set here are what the next level
  // start finds.
  Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 9;
  GameManager::_levelCountStored = 3;  // equals rateUsPanelIndex: wraps to 0
  startLevel("Zombie", "", GameKeys::LevelZombie, 1);
  EXPECT_EQ(Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT, 0);
  EXPECT_EQ(GameManager::_levelCountStored, 0);
  EXPECT_EQ(GameKeys::get(GameKeys::Star), 1);
  // In zombie mode the player is scaled to 0.8 on every axis.
  EXPECT_EQ(player->transform()->localScale(), engine::Vec3(0.8f));
}

}  // namespace
}  // namespace gameflow::test
