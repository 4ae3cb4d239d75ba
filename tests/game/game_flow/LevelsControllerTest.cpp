// Campaign batches and sniper targets: spawning from the tables, activation, the death
// protocol, victory on the last death, and the sniper-only parts of the scene.
#include "LevelRunFixture.h"
#include "Skirmark/HealthScript.h"
#include "game_flow/AgentStopper.h"
#include "game_flow/SniperGroundTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"

namespace gameflow::test {
namespace {

using Soldiers = std::vector<engine::Ref<GameObject>>;
using engine::Vec3;

// Tests fill a record, run one frame and then read the record's totalEnemies, so tables, templates
// and scene references have to be in place before that first frame.
class LevelsControllerTest : public LevelRunFixture {
 protected:
  /// An inactive soldier that drops a weapon unless told otherwise.
  GameObject* soldierTemplate() {
    GameObject* t = createDetached("Soldier");
    t->setActive(false);
    auto* health = t->addComponent<Skirmark::HealthScript>();
    health->shields = 0.0f;
    health->isWeapons = true;
    return t;
  }

  // Serves both Enemy and Enemies records, as it touches only members the two share. Types and
  // points get the same count, so no soldier lacks a place; the short-table test upsets that
  // balance on purpose.
  template <class Record>
  void fill(Record& r, int enemies, int wave) {
    r.enemiesType.assign(static_cast<size_t>(enemies), {});
    r.enemiesWave = wave;
    r.enemiesPosition.clear();
    for (int i = 0; i < enemies; ++i) {
      GameObject* p = create("EnemyPoint" + std::to_string(i));
      // Points stand 3 apart along x: index 5 lands at (15, 0, 20), which the ten-soldier test
      // reads back.
      p->transform()->setPosition({static_cast<float>(i) * 3.0f, 0.0f, 20.0f});
      r.enemiesPosition.emplace_back(p->transform());
    }
  }

  // Plays stored level 1, whose record is index 0. The caller gets a reference into levelData, so
  // that container must not be resized while the reference is in use.
  Enemy& campaign(int enemies, int wave) {
    select("Campaign", "NukeArea", GameKeys::Level, 1);
    buildLevel();
    levels->enemyTemplates = {soldierTemplate()};
    fill(levels->levelData[0], enemies, wave);
    frames(1);
    return levels->levelData[0];
  }

  Enemies& sniperLevel(int enemies, int wave) {
    GameKeys::set(GameKeys::AutoShoot, 1);
    select("Sniper", "", GameKeys::LevelSniper, 1);
    buildLevel();
    sniper->enemies = {soldierTemplate()};
    fill(sniper->levelManager[0], enemies, wave);
    frames(1);
    return sniper->levelManager[0];
  }

  // Keeps list order and skips empty references, so a test can compare exactly which soldiers are
  // awake.
  static std::vector<std::string> activeNames(const Soldiers& list) {
    std::vector<std::string> out;
    for (const auto& s : list)
      if (s && s->activeSelf()) out.push_back(s->name());
    return out;
  }
  static void kill(const engine::Ref<GameObject>& soldier) {
    soldier->getComponent<Skirmark::HealthScript>()->Damage(1000.0f);
  }
  /// Kills the first active soldier of the list.
  static void killFirstActive(const Soldiers& list) {
    // Returning straight after the kill matters: a death takes the soldier out of this same list,
    // and the loop could not go on over it.
    for (const auto& s : list)
      if (s->activeSelf()) return kill(s);
    FAIL() << "nobody is fighting";
  }
  bool won() const { return GameKeys::get(GameKeys::Unlock) == 1; }
};

// Follows a whole level. Four start; each third death clears the counter and tops the active
// soldiers up to four from the front of the list: S3 stays and S4 to S6 join, then S6 stays and S7
// to S9 join. After nine deaths only S9 is left.
TEST_F(LevelsControllerTest, TenSoldiersFightFourAtATimeAndTheTenthDeathWins) {
  Enemy& r = campaign(10, 1);
  ASSERT_EQ(r.totalEnemies.size(), 10u);
  std::vector<GameObject*> spawned;
  for (const auto& s : r.totalEnemies) spawned.push_back(s.get());
  for (size_t i = 0; i < 10; ++i) spawned[i]->setName("S" + std::to_string(i));
  EXPECT_EQ(activeNames(r.totalEnemies), (std::vector<std::string>{"S0", "S1", "S2", "S3"}));
  EXPECT_EQ(spawned[5]->transform()->position(), Vec3(15.0f, 0.0f, 20.0f));

  for (int i = 0; i < 3; ++i) killFirstActive(r.totalEnemies);
  EXPECT_EQ(activeNames(r.totalEnemies), (std::vector<std::string>{"S3", "S4", "S5", "S6"}));
  EXPECT_EQ(LevelsController::deathCount(), 0);
  for (int i = 0; i < 3; ++i) killFirstActive(r.totalEnemies);
  EXPECT_EQ(activeNames(r.totalEnemies), (std::vector<std::string>{"S6", "S7", "S8", "S9"}));
  for (int i = 0; i < 3; ++i) killFirstActive(r.totalEnemies);
  EXPECT_FALSE(won());
  ASSERT_EQ(r.totalEnemies.size(), 1u);
  kill(r.totalEnemies[0]);
  EXPECT_TRUE(r.totalEnemies.empty());
  EXPECT_EQ(LevelsController::deathCount(), 1) << "the last death ends the level below three";
  EXPECT_TRUE(won());
  EXPECT_EQ(hud->totalBodyShot, 10);
}

TEST_F(LevelsControllerTest, FirstBatchKeepsItsDropsAndLaterBatchesLeaveNothing) {
  Enemy& r = campaign(6, 1);
  auto drops = [](const engine::Ref<GameObject>& s) { return s->getComponent<Skirmark::HealthScript>()->isWeapons; };
  EXPECT_TRUE(drops(r.totalEnemies[0]));
  for (int i = 0; i < 3; ++i) killFirstActive(r.totalEnemies);
  // The list now holds the survivor of the first four and the two newcomers, and the flag has to
  // be off for all three.
  for (const auto& s : r.totalEnemies) EXPECT_FALSE(drops(s)) << s->name();
}

// The soldiers are spawned all the same; a wave of 0 only leaves them inactive.
TEST_F(LevelsControllerTest, WaveZeroStartsWithNobodyFighting) {
  Enemy& r = campaign(5, 0);
  EXPECT_EQ(r.totalEnemies.size(), 5u);
  EXPECT_TRUE(activeNames(r.totalEnemies).empty());
}

TEST_F(LevelsControllerTest, DeathCountLeftFromTheLastLevelShortensTheFirstInterval) {
  // The counter belongs to the class, not to a level. Starting from 2, the first death makes 3,
  // which tops the active soldiers up again: 4 - 1 + 1 = 4, and the counter returns to 0.
  LevelsController::deathCount() = 2;
  Enemy& r = campaign(10, 1);
  killFirstActive(r.totalEnemies);
  EXPECT_EQ(activeNames(r.totalEnemies).size(), 4u) << "one death already woke the next soldier";
  EXPECT_EQ(r.totalEnemies.size(), 9u);
  EXPECT_EQ(LevelsController::deathCount(), 0);
}

TEST_F(LevelsControllerTest, ShortTablesSpawnWhatTheyCanAndALevelBeyondTheTableSpawnsNothing) {
  select("Campaign", "NukeArea", GameKeys::Level, 1);
  buildLevel();
  levels->enemyTemplates = {soldierTemplate()};
  fill(levels->levelData[0], 6, 1);
  levels->levelData[0].enemiesType.resize(8);  // two soldiers without a spawn point
  frames(1);
  // Eight types against six points: the shorter table sets the count.
  EXPECT_EQ(levels->levelData[0].totalEnemies.size(), 6u);

  levels->currentLevel = 77;  // a stored level that names no record
  levels->NextEnemy();
  levels->EnemiesIndicatorEnable();
  levels->EnemiesInList();
  EXPECT_EQ(levels->GetCurnt_LvlReward(), 0);
}

TEST_F(LevelsControllerTest, SniperStartsTwoOfFiveThenOneTargetPerKillAndTheFifthWins) {
  Enemies& r = sniperLevel(5, 2);
  ASSERT_EQ(r.totalEnemies.size(), 5u);
  EXPECT_EQ(activeNames(r.totalEnemies).size(), 2u);
  for (const auto& s : r.totalEnemies) EXPECT_NE(s->getComponent<AgentStopper>(), nullptr);
  // Kills 1 to 3 leave 4, 3 and 2 soldiers, enough to keep two awake. After the fourth only one is
  // left, and the unlock waits for the fifth.
  for (int kills = 1; kills <= 3; ++kills) {
    killFirstActive(r.totalEnemies);
    EXPECT_EQ(activeNames(r.totalEnemies).size(), 2u) << "after kill " << kills;
  }
  killFirstActive(r.totalEnemies);
  EXPECT_EQ(activeNames(r.totalEnemies).size(), 1u);
  EXPECT_EQ(GameKeys::get(GameKeys::UnlockSniperLevel), 0);
  killFirstActive(r.totalEnemies);
  EXPECT_EQ(GameKeys::get(GameKeys::UnlockSniperLevel), 1);
}

TEST_F(LevelsControllerTest, SniperStartSwitchesAutoShootOffAndShowsTheSniperScene) {
  GameObject* rooftop = create("RooftopProps");
  GameObject* street = create("StreetTraffic");
  GameObject* ground = create("SniperGround");
  rooftop->setActive(false);
  GameKeys::set(GameKeys::AutoShoot, 1);
  select("Sniper", "", GameKeys::LevelSniper, 1);
  buildLevel();
  sniper->enemies = {soldierTemplate()};
  fill(sniper->levelManager[0], 3, 1);
  sniper->enableObjects = {rooftop};
  sniper->moveableObject = {street};
  sniper->sniperGroundColider = ground;
  frames(1);
  EXPECT_EQ(GameKeys::get(GameKeys::AutoShoot), 0);
  // Both objects go dark, the "off" one too, so neither state of the setting is shown in this
  // mode.
  EXPECT_FALSE(hud->autoShootOn[0]->activeSelf());
  EXPECT_FALSE(hud->autoShootOff[0]->activeSelf());
  EXPECT_TRUE(rooftop->activeSelf());
  EXPECT_FALSE(street->activeSelf());
  EXPECT_TRUE(ground->activeSelf());
}

TEST_F(LevelsControllerTest, SniperGroundIsHiddenInTheCampaign) {
  select("Campaign", "NukeArea", GameKeys::Level, 1);
  buildLevel();
  GameObject* ground = create("SniperGround");
  sniper->sniperGroundColider = ground;
  frames(1);
  EXPECT_FALSE(ground->activeSelf());
}

TEST_F(LevelsControllerTest, PlayerLandingOnTheSniperGroundDies) {
  select("Sniper", "", GameKeys::LevelSniper, 1);
  buildLevel();
  GameObject* ground = create("SniperGround");
  // The ground stays inactive while its collider and trigger are set up, so both come up fully
  // configured.
  ground->setActive(false);
  ground->transform()->setPosition({0, 1, 0});
  auto* box = ground->addComponent<engine::BoxCollider>();
  box->size = {20, 2, 20};
  box->isTrigger = true;
  ground->addComponent<SniperGroundTrigger>();
  ground->setActive(true);

  player->setActive(false);
  player->transform()->setPosition({0, 6, 0});
  auto* capsule = player->addComponent<engine::CharacterController>();
  capsule->center = {0, 1, 0};
  player->setActive(true);
  auto* pc = player->getComponent<playercontroller>();
  const float before = pc->hitpoints;
  frames(2);
  EXPECT_FLOAT_EQ(pc->hitpoints, before);
  // Thirty steps of 0.25 can take the player from y = 6 down to -1.5, through a trigger that spans
  // y 0 to 2. Small steps with a frame after each let the overlap be noticed.
  for (int i = 0; i < 30; ++i) {
    capsule->move({0, -0.25f, 0});
    frames(1);
  }
  EXPECT_LE(pc->hitpoints, before - 1000.0f);
}

}  // namespace
}  // namespace gameflow::test
