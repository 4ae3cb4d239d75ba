// The shipped zombie levels: the tables follow the design, every level's spawn points surround
// its start point within reach, and a level played in the shipped scene sends its first wave.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <set>

#include "Rotwalk/SpawnHelper.h"
#include "Rotwalk/WaveSpawner.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelManager.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Objects.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "player/playercontroller.h"
#include "player/machinegun.h"
#include "player/weaponselector.h"
#include "support/ShippedContentFixture.h"

namespace Rotwalk::test {
namespace {

namespace fs = std::filesystem;

// Each test starts a level through play(), which clears the store, writes the level choice, loads
// the scene it names and runs two frames. The checks then read the state that LevelManager,
// GameManager and WaveSpawner hold after those frames. Levels count from 1 and the manager's lists
// from 0, so level n is read at n - 1. Where waiting or fighting would take too long, a test
// writes the wave number, ammunition or kill count itself and lets the next frames react.
class ZombieLevelsContentTest : public engine::test::ShippedContentFixture {
 protected:
  /// Plays zombie `level`; `stored` puts another number in the store, as damaged data would.
  void play(int level, std::optional<int> stored = std::nullopt) {
    // The store is emptied before the new choice is written; afterwards it would wipe that choice,
    // and without it progress from an earlier test could leak in.
    engine::Prefs::deleteAll();
    std::string error;
    const std::optional<int> scene = LevelSelection::writeDirectStart("Zombie", "", level, error);
    ASSERT_TRUE(scene) << error;
    // This has to sit between writeDirectStart and the load: earlier, the proper level number
    // would replace it, and later, the scene would have started without it.
    if (stored) GameKeys::set(GameKeys::LevelZombie, *stored);
    engine().scenes().loadNow(*scene);
    frames(2);
  }
};

TEST_F(ZombieLevelsContentTest, TwentyLevelsFollowTheDesignWithSpawnPointsAllOverTheYard) {
  // Starting level 1 is enough to read all twenty, because the loaded scene's manager holds the
  // tables and the level objects of every level.
  play(1);
  LevelManager* zombies = LevelManager::Instance();
  ASSERT_NE(zombies, nullptr);
  ASSERT_EQ(zombies->levelCount(), 20);
  ASSERT_EQ(zombies->levelsList.size(), 20u);
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE("zombie level " + std::to_string(n));
    const size_t i = static_cast<size_t>(n - 1);
    // The four tables grow in a straight line: level 1 has 300 cash, 60 health, 150 damage and 120
    // speed, and level 20 has 2200, 288, 720 and 291.
    EXPECT_EQ(zombies->levelsCash[i], 300 + 100 * (n - 1));
    EXPECT_EQ(zombies->ZombiesHealth[i], 60 + 12 * (n - 1));
    EXPECT_EQ(zombies->ZombiesDamage[i], 150 + 30 * (n - 1));
    EXPECT_EQ(zombies->ZombiesSpeed[i], 120 + 9 * (n - 1));
    // Integer division makes steps: 3 grenades up to level 9, 4 from level 10 and 5 at level 20.
    EXPECT_EQ(zombies->grenades[i], 3 + n / 10);
    const WaveSpawner* spawner = zombies->levelsList[i]->getComponent<WaveSpawner>();
    ASSERT_NE(spawner, nullptr);
    // Two waves up to level 4, then one more at levels 5, 10 and 15. Level 20 would reach 6, and
    // the cap holds it at 5.
    ASSERT_EQ(spawner->_Waves.size(), static_cast<size_t>(std::min(5, 2 + n / 5)));
    for (const Wave& wave : spawner->_Waves) {
      // Level 1 has 6 zombies a wave and level 18 has 15; the cap matters at level 20, where the
      // sum would be 16.
      EXPECT_EQ(wave.NoOfZombies, std::min(15, 6 + n / 2));
      EXPECT_FALSE(wave._ZombieTypes.empty());
    }
    // Waves find the player anywhere in the yard: from its start and from each corner, spawn
    // points at a spawn distance lie on at least five of the eight sides.
    EXPECT_TRUE(spawner->chooseByDistance);
    EXPECT_TRUE(spawner->spawnOutOfView);
    EXPECT_GE(spawner->minSpawnDistance, 5.0f);
    const engine::Vec3 start = zombies->playerSpwanPosition[i]->position();
    for (const engine::Vec3& stand : {start, engine::Vec3(-40, 0, -40), engine::Vec3(40, 0, -40),
                                      engine::Vec3(-40, 0, 40), engine::Vec3(40, 0, 40)}) {
      std::set<int> sides;
      for (const WaveSpawnPoint& point : spawner->_SpawnPoints) {
        ASSERT_TRUE(point.SpawnPoint);
        const engine::Vec3 d = point.SpawnPoint->position() - stand;
        if (glm::length(d) > spawner->maxSpawnDistance || glm::length(d) < spawner->minSpawnDistance) continue;
        // Adding 22.5 centres each 45 degree side on its direction, and adding 360 keeps the value
        // positive, since atan2 gives -180 to 180. A point straight along +z becomes 22.5, side 0;
        // one along -x becomes 292.5, side 6.
        const float bearing = std::fmod(glm::degrees(std::atan2(d.x, d.z)) + 360.0f + 22.5f, 360.0f);
        sides.insert(static_cast<int>(bearing / 45.0f));
      }
      EXPECT_GE(sides.size(), 5u) << "standing at " << stand.x << ", " << stand.z;
    }
    EXPECT_EQ(spawner->Target.get(), zombies->gameManager->playerController->transform());
  }
}

TEST_F(ZombieLevelsContentTest, ALevelPlacesThePlayerAndItsFirstWaveClosesInFromTheRing) {
  play(6);
  LevelManager* zombies = LevelManager::Instance();
  ASSERT_NE(zombies, nullptr);
  EXPECT_EQ(zombies->currentLevel, 6);
  playercontroller* body = zombies->gameManager->playerController.get();
  const engine::Vec3 start = zombies->playerSpwanPosition[5]->position();
  EXPECT_LT(glm::distance(body->transform()->position(), start), 0.5f);
  EXPECT_EQ(weaponselector::Instance()->grenade, 3);
  ASSERT_TRUE(WaveSpawner::Instance);
  EXPECT_EQ(WaveSpawner::Instance->gameObject(), zombies->levelsList[5].get());
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(zombies->levelsList[static_cast<size_t>(n - 1)]->activeSelf(), n == 6);
  // Level 6 has 2 + 6/5 = 3 waves of 6 + 6/2 = 9 zombies. The total is 27 while the HUD still
  // counts down to the first wave, so it covers the whole level and not the zombies already out.
  EXPECT_EQ(WaveSpawner::Instance->_totalZombiesSpawned, 3 * 9);

  // The zombie HUD tells the wave, its zombies and, before it comes, the wait.
  const auto hudText = [](const char* name) { return engine::find(name)->getComponent<engine::Text>()->text; };
  EXPECT_EQ(hudText("WaveCountText"), "WAVE 1 OF 3");
  EXPECT_EQ(hudText("ZombiesLeftText"), "9 ZOMBIES LEFT");
  EXPECT_EQ(hudText("NextWaveText"), "NEXT WAVE IN 5");
  // The reference is taken while the text is showing, so the later check does not depend on a
  // lookup by name finding an inactive object.
  const engine::Ref<engine::GameObject> nextWave = engine::find("NextWaveText");
  // The 5 s countdown is followed by 6.2 s of spawning, after which at least three of the nine
  // zombies must be out.
  seconds(5.0f + 1.5f * 4 + 0.2f);
  ASSERT_TRUE(nextWave);
  EXPECT_FALSE(nextWave->activeSelf()) << "the wave is coming";
  int out = 0;
  for (const auto& zombie : WaveSpawner::Instance->_Waves[0]._myZombies)
    if (zombie && zombie->activeSelf()) {
      ++out;
      const SpawnHelper* record = zombie->getComponent<SpawnHelper>();
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->Target.get(), body->transform());
    }
  EXPECT_GE(out, 3);
}

}  // namespace
}  // namespace Rotwalk::test

namespace Rotwalk::test {
namespace {

TEST_F(ZombieLevelsContentTest, RiflesAreRestockedAfterEverySurvivedWaveAndWhenTheyRunDry) {
  play(1);
  seconds(1.0f);
  machinegun* rifle = nullptr;
  for (machinegun* m : engine::findObjectsOfType<machinegun>())
    if (m->gameObject()->activeInHierarchy()) rifle = m;
  ASSERT_NE(rifle, nullptr);
  const int reserve = rifle->ammo;
  ASSERT_GT(reserve, 0);

  // A few rounds are left on purpose, so that this refill can come from the wave change and not
  // from the rifle running dry.
  rifle->ammo = 5;
  WaveSpawner::Instance->_currentWave = 1;  // as when the first wave is survived
  frames(1);
  EXPECT_EQ(rifle->ammo, reserve);

  // Both counts have to be zero for the rifle to be dry. The refill is then due between 3.8 s and
  // 4.2 s later.
  rifle->ammo = 0;
  rifle->currentammo = 0;
  seconds(3.8f);
  EXPECT_EQ(rifle->ammo, 0);
  seconds(0.4f);
  EXPECT_EQ(rifle->ammo, reserve);
}

}  // namespace
}  // namespace Rotwalk::test

namespace Rotwalk::test {
namespace {

TEST_F(ZombieLevelsContentTest, AStoredLevelBeyondTheTablePlaysTheLastLevelWithOneLogLine) {
  // The capture starts before play(), because the warning is expected while the level loads.
  engine::test::LogCapture log(engine());
  play(1, 35);
  LevelManager* zombies = LevelManager::Instance();
  ASSERT_NE(zombies, nullptr);
  EXPECT_EQ(zombies->currentLevel, 20);
  EXPECT_EQ(GameManager::Instance()->currentLevel, 20);
  EXPECT_TRUE(zombies->levelsList[19]->activeSelf());
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace Rotwalk::test

namespace Rotwalk::test {
namespace {

TEST_F(ZombieLevelsContentTest, ThePlayersDeathKeepsTheBestKillsTimeAndWave) {
  play(3);
  seconds(30.0f);
  WaveSpawner::Instance->_currentWave = 1;  // one wave survived
  // The count is set by hand, just before the death that saves it, so kills during the 30 s do not
  // matter.
  RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 9;
  GameManager::Instance()->playerController->Damage(5000.0f);
  frames(2);
  EXPECT_EQ(GameKeys::get(GameKeys::TotalZombiesKilled), 9);
  EXPECT_EQ(GameKeys::get(GameKeys::TotalWavesCompleted), 1);
  // The saved time is a whole number, so a second either side of 30 leaves room for rounding and
  // the extra frames.
  EXPECT_GE(GameKeys::get(GameKeys::TotalTimeTaken), 29);
  EXPECT_LE(GameKeys::get(GameKeys::TotalTimeTaken), 31);
}

}  // namespace
}  // namespace Rotwalk::test
