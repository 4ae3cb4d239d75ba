/*
 * Checks how a run ends and what it reports. The watcher is installed on the engine, then a
 * GameManager with panels is created, and the tests show a panel or let time pass. The watcher's
 * findings are read from the RunOutcome module, the engine's quit request and the exit code: 0
 * with a result, 3 when the time limit comes first.
 */
#include <gtest/gtest.h>

#include "autoplay/Autoplay.h"
#include "autoplay/ResultWatcher.h"
#include "game_flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace autoplay::test {
namespace {

using engine::GameObject;

class ResultWatcherTest : public engine::test::EngineFixture {
 protected:
  /// A level run with its eight panels; the victory panel starts shown when `victoryUp`.
  GameManager* levelRun(bool victoryUp = false) {
    // The object stays inactive while the component is added and its panels are filled in, so it
    // is switched on with all eight references in place. Panel i has index i in both lists, which
    // lets the tests use GameManager's panel constants on their own list.
    GameObject* go = create("GameManager");
    go->setActive(false);
    auto* run = go->addComponent<GameManager>();
    for (int i = 0; i < 8; ++i) {
      panels.push_back(create("Panel" + std::to_string(i)));
      run->reference.emplace_back(panels.back());
    }
    go->setActive(true);
    // Shown before any frame runs, so the panel is already up on the first frame of the level.
    if (victoryUp) panels[GameManager::VictoryPanel]->setActive(true);
    return run;
  }
  RunOutcome& outcome() { return engine().module<RunOutcome>(); }
  std::vector<GameObject*> panels;
};

TEST_F(ResultWatcherTest, AnEndPanelComingUpPrintsOneResultAndQuits) {
  struct Case {
    const char* mode;
    const char* map;
    int panel;
    const char* line;
  };
  // The lines stop at "level=" because the number is taken from the running GameManager below. In
  // the Sniper case the stored map is NukeArea, but CityArea is the map expected in the report.
  const Case cases[] = {
      {"Campaign", "NukeArea", GameManager::VictoryPanel, "result: victory mode=Campaign map=NukeArea level="},
      {"Campaign", "OctaneGhost", GameManager::DefeatPanel, "result: defeat mode=Campaign map=OctaneGhost level="},
      {"Sniper", "NukeArea", GameManager::VictoryPanel, "result: victory mode=Sniper map=CityArea level="},
  };
  for (const Case& c : cases) {
    // Each case gets a new engine, so the last one's quit request and outcome do not carry over.
    // The panel list is cleared with it, as its pointers belong to the old world.
    TearDown();
    SetUp();
    panels.clear();
    engine::Prefs::setString("Mode", c.mode);
    engine::Prefs::setString("Map", c.map);
    installResultWatcher(engine(), true, 600.0f);
    GameManager* run = levelRun();
    // These frames pass with no end panel up, so showing one afterwards is a change and counts as
    // a result.
    frames(3);
    ASSERT_FALSE(engine().quitRequested());
    panels[static_cast<size_t>(c.panel)]->setActive(true);
    frames(1);
    EXPECT_TRUE(engine().quitRequested()) << c.line;
    EXPECT_EQ(outcome().line, c.line + std::to_string(run->currentLevel));
    EXPECT_EQ(runExitCode(engine()), 0);
  }
}

TEST_F(ResultWatcherTest, APanelAlreadyUpWhenTheLevelStartsIsNoResult) {
  installResultWatcher(engine(), true, std::nullopt);
  levelRun(true);
  frames(5);
  EXPECT_FALSE(engine().quitRequested());
  EXPECT_TRUE(outcome().line.empty());
}

TEST_F(ResultWatcherTest, TheTimeLimitEndsARunWithNoResultWithCodeThree) {
  engine::Prefs::setString("Mode", "Campaign");
  engine::Prefs::setString("Map", "CityArea");
  installResultWatcher(engine(), true, 2.0f);
  levelRun();
  // 1.5 s is inside the 2 s limit; one more second makes 2.5 s and passes it.
  seconds(1.5f);
  EXPECT_FALSE(engine().quitRequested());
  seconds(1.0f);
  EXPECT_TRUE(engine().quitRequested());
  // rfind with position 0 tests for a prefix, leaving the level number open.
  EXPECT_EQ(outcome().line.rfind("result: none mode=Campaign map=CityArea level=", 0), 0u) << outcome().line;
  EXPECT_EQ(runExitCode(engine()), 3);
}

TEST_F(ResultWatcherTest, WithoutExitOnResultTheLimitEndsTheRunWithTheResultSeen) {
  installResultWatcher(engine(), false, 2.0f);
  levelRun();
  frames(2);
  panels[GameManager::DefeatPanel]->setActive(true);
  frames(2);
  EXPECT_FALSE(engine().quitRequested());
  engine::Time::setTimeScale(1.0f);  // the defeat would stop play; this run goes on to the limit
  seconds(2.5f);
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(outcome().line.rfind("result: defeat", 0), 0u) << outcome().line;
  EXPECT_EQ(runExitCode(engine()), 0);
}

}  // namespace
}  // namespace autoplay::test
