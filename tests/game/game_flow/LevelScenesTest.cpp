/*
 * Loads the real scenes and checks that their wiring holds together: references set, one panel
 * showing, buttons connected. The first test enters each level scene directly through
 * LevelSelection::writeDirectStart, which stores the selection and returns the scene to load. The
 * second goes the long way, from start-up through the menu's buttons into a level, and then reads
 * the stored keys.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "services/Analyticsmanager.h"
#include "support/ShippedContentFixture.h"
#include "support/UiTap.h"

namespace gameflow::test {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// The shipped scenes: start-up, menu and the three level scenes in every mode they serve.
class LevelScenesTest : public engine::test::ShippedContentFixture {
 protected:
  /// Clicks the active button named `name` under `root`.
  bool click(GameObject* root, const std::string& name) {
    // Several buttons in one canvas may share a name, so inactive ones are passed over and the
    // first usable match is clicked. The result is false both when nothing matches and when the
    // button itself refuses the click.
    for (auto* b : root->getComponentsInChildren<engine::Button>())
      if (b->gameObject()->name() == name && b->isActiveAndEnabled()) return b->click();
    return false;
  }
};

// Covers scenes 2, 3 and 4, some of them more than once, because the same scene behaves
// differently with the mode that was stored before loading.
TEST_F(LevelScenesTest, EveryLevelSceneStartsItsModesWithTheEightPanels) {
  struct Case {
    const char* mode;
    const char* map;
    int level;
  } cases[] = {{"Campaign", "NukeArea", 3},    {"Campaign", "OctaneGhost", 2}, {"Campaign", "CityArea", 4},
               {"Sniper", "", 2},              {"Zombie", "", 5},              {"MultiPlayer", "Map1", 1},
               {"MultiPlayer", "Map2", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.map);
    // Clears what the previous case stored, so each scene starts from its own selection alone.
    engine::Prefs::deleteAll();
    std::string error;
    const std::optional<int> scene = LevelSelection::writeDirectStart(c.mode, c.map, c.level, error);
    ASSERT_TRUE(scene) << error;
    // The capture starts before the load, so errors raised while the scene is being built count as
    // well as those from the ten frames.
    engine::test::LogCapture log(engine());
    engine().scenes().loadNow(*scene);
    frames(10);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->reference.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
      ASSERT_TRUE(gm->reference[i]) << "panel " << i;
      // Checks both directions: the in-play panel must be active and the other seven must not.
      EXPECT_EQ(gm->reference[i]->activeSelf(), i == GameManager::InPlay) << "panel " << i;
    }
    EXPECT_TRUE(gm->playerController && gm->gameProperties && gm->nextState && gm->winEffect && gm->defeatEffect);
    EXPECT_GE(gm->rewardBtns.size(), 2u);  // the zombie scene adds its own double-reward button
    // A team match has no campaign level to compare; the 1 in its cases only satisfies the direct
    // start.
    if (std::string(c.mode) != "MultiPlayer") {
      EXPECT_EQ(gm->currentLevel, c.level);
    }

    // The pause button and the pause panel's buttons reach the level run.
    GameObject* canvas = engine::find("LevelCanvas");
    ASSERT_NE(canvas, nullptr);
    // The order matters: Resume sits on the pause panel, which must be open before click() will
    // accept its button. The time scale must then be back at 1, or the level would stay frozen.
    EXPECT_TRUE(click(canvas, "PauseButton"));
    EXPECT_TRUE(gm->reference[GameManager::PausePanel]->activeSelf());
    EXPECT_TRUE(click(canvas, "Resume"));
    EXPECT_TRUE(gm->reference[GameManager::InPlay]->activeSelf());
    EXPECT_EQ(engine().clock().timeScale(), 1.0f);
  }
}

// The stored selection is checked last, because it is the only link between the menu and the level
// scene.
TEST_F(LevelScenesTest, StartUpLoadsTheMenuWhoseModeAndLevelButtonsStartALevel) {
  engine().scenes().loadNow(Scenes::Startup);
  frames(5);
  // Nothing is pressed here; the start-up scene has to move on to the menu by itself within five
  // frames.
  ASSERT_EQ(engine().scenes().activeIndex(), Scenes::Menu);
  EXPECT_TRUE(Analyticsmanager::instance);  // the start-up scene's services outlive it

  GameObject* menu = engine::find("MenuCanvas");
  ASSERT_NE(menu, nullptr);
  for (const char* mode : {"Campaign", "Sniper", "Zombie", "MultiPlayer"})
    EXPECT_NE(menu->transform()->findDeep(mode), nullptr) << mode;
  EXPECT_TRUE(click(menu, "TutorialDone"));
  EXPECT_TRUE(click(menu, "Modes"));
  EXPECT_TRUE(click(menu, "Zombie"));
  frames(1);
  EXPECT_TRUE(engine::test::tap(engine::test::activeChild(menu, "Level 1")));
  seconds(2.2f);  // the menu's loading bar
  frames(2);
  // Scene 3 is also where a direct start of the Zombie mode leads, so both routes agree.
  EXPECT_EQ(engine().scenes().activeIndex(), 3);
  EXPECT_EQ(GameKeys::get(GameKeys::Mode), "Zombie");
  EXPECT_EQ(GameKeys::get(GameKeys::LevelZombie), 1);
}

}  // namespace
}  // namespace gameflow::test
