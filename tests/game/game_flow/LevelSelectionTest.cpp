/*
 * Checks how a mode, map and level typed in directly become stored keys and a scene index.
 * Accepted selections must leave the same keys the menu would leave; refused ones must return
 * nothing, explain themselves in the error text and leave the store untouched. No scene is loaded
 * here, only the returned index is compared.
 */
#include <gtest/gtest.h>

#include "game_flow/LevelSelection.h"
#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"

namespace gameflow::test {
namespace {

class LevelSelectionTest : public ::testing::Test {
 protected:
  // A fresh engine for each test, with no content or scene behind it.
  engine::Engine engine_;
};

// The level key varies with the campaign map as well as the mode: NukeArea uses Level, OctaneGhost
// Level2 and CityArea Level3. An empty campaign map is treated like CityArea, giving Level3 and
// scene 4.
TEST_F(LevelSelectionTest, DirectStartWritesWhatTheMenuWouldAndNamesTheScene) {
  struct Case {
    const char* mode;
    const char* map;
    int level;
    const char* levelKey;
    int scene;
  } cases[] = {
      {"Campaign", "NukeArea", 7, "Level", 3},      {"Campaign", "OctaneGhost", 2, "Level2", 2},
      {"Campaign", "CityArea", 50, "Level3", 4},    {"Campaign", "", 1, "Level3", 4},
      {"Sniper", "", 10, "LevelSniper", 4},         {"Zombie", "", 20, "LevelZombie", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.map);
    engine::Prefs::deleteAll();
    std::string error;
    EXPECT_EQ(LevelSelection::writeDirectStart(c.mode, c.map, c.level, error), c.scene) << error;
    EXPECT_EQ(engine::Prefs::getString("Mode"), c.mode);
    EXPECT_EQ(engine::Prefs::getInt(c.levelKey), c.level);
    // The Map key must exist for each campaign case, even the one with an empty map, and must be
    // absent for the other modes.
    EXPECT_EQ(engine::Prefs::hasKey("Map"), std::string(c.mode) == "Campaign");
  }
}

// The match map has a key of its own, and an empty name leads to the same scene as Map1.
TEST_F(LevelSelectionTest, TeamDeathmatchPicksItsSceneByMap) {
  std::string error;
  EXPECT_EQ(LevelSelection::writeDirectStart("MultiPlayer", "Map1", 1, error), 3);
  EXPECT_EQ(engine::Prefs::getString("MultiPlayerMap"), "Map1");
  EXPECT_EQ(LevelSelection::writeDirectStart("MultiPlayer", "Map2", 1, error), 2);
  EXPECT_EQ(LevelSelection::writeDirectStart("MultiPlayer", "", 1, error), 3);
}

// The numeric cases sit just outside the range: 11 is one past the last sniper level, and 0 is one
// below the first level.
TEST_F(LevelSelectionTest, UnknownSelectionsAreRefusedAndWriteNothing) {
  struct Case {
    const char* mode;
    const char* map;
    int level;
  } cases[] = {{"Arcade", "", 1}, {"Campaign", "Moon", 1}, {"Sniper", "", 11}, {"Zombie", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.map + " " + std::to_string(c.level));
    std::string error;
    EXPECT_FALSE(LevelSelection::writeDirectStart(c.mode, c.map, c.level, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::Prefs::hasKey("Mode"));
  }
}

}  // namespace
}  // namespace gameflow::test
