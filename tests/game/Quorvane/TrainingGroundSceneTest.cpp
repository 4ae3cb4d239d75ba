/*
 * Runs the shipped training ground as a whole, from its configurators through marching units,
 * damage and on-screen counters to victory and restart. SetUp loads the scene and looks up the
 * wave manager and the training ground; the tests then advance simulated time, act on the units,
 * which are children of the manager, and read the texts a player would see. The cached pointers
 * belong to the loaded scene and have to be looked up again after a reload.
 */
#include <gtest/gtest.h>


#include "Quorvane/Tidecall/Demo/DisplayStats.h"
#include "Quorvane/Tidecall/Demo/ManagerSpawnButton.h"
#include "Quorvane/Tidecall/EndPoints/SetAgentDestination.h"
#include "Quorvane/Tidecall/WaveConfigurator.h"
#include "Quorvane/Tidecall/WaveManager.h"
#include "Skirmark/BaseScript.h"
#include "Skirmark/HealthScript.h"
#include "effects/LightOptimize.h"
#include "effects/ParticleRotation.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/TrainingGround.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/ShippedContentFixture.h"

namespace tidecall::test {
namespace {

using namespace Quorvane::Tidecall;
using engine::GameObject;

// The shipped training ground, started as --mode Training starts it.
class TrainingGroundSceneTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    // Preferences are cleared before writeDirectStart runs, so leftovers cannot influence the
    // start and anything it stores there is kept.
    engine::Prefs::deleteAll();
    // Capturing begins before the scene loads, so warnings raised during loading count too.
    log_ = std::make_unique<engine::test::LogCapture>(engine());
    engine().scenes().loadNow(TrainingGround::writeDirectStart());
    frames(2);
    manager_ = engine::findObjectOfType<WaveManager>();
    ground_ = engine::findObjectOfType<TrainingGround>();
    ASSERT_NE(manager_, nullptr);
    ASSERT_NE(ground_, nullptr);
  }
  void TearDown() override {
    // The capture was built on the engine, so it goes before the fixture tears the engine down.
    log_.reset();
    ShippedContentFixture::TearDown();
  }
  // Returns a snapshot, so a caller can kill or move units without disturbing the child list it is
  // walking. Corpses stay in it until they are removed.
  std::vector<GameObject*> units() const {
    std::vector<GameObject*> out;
    for (engine::Transform* t : manager_->transform()->children()) out.push_back(t->gameObject());
    return out;
  }
  // The name must belong to an object in the loaded scene that carries a Text component.
  std::string shown(const char* name) const { return engine::find(name)->getComponent<engine::Text>()->text; }

  std::unique_ptr<engine::test::LogCapture> log_;
  WaveManager* manager_ = nullptr;
  TrainingGround* ground_ = nullptr;
};

TEST_F(TrainingGroundSceneTest, ConfiguratorsHoldTheComponentsOfTheirKinds) {
  ASSERT_EQ(manager_->waveConfigurators.size(), 2u);
  for (const auto& config : manager_->waveConfigurators) {
    SCOPED_TRACE(config->gameObject()->name());
    const size_t before = config->gameObject()->components().size();
    // Checked before anything is assembled, so these references must come from the scene's own
    // saved data.
    for (auto* c : {&config->currentStartPoint, &config->currentStartPointPicker, &config->currentSpawner,
                    &config->currentEndPoint, &config->currentFormation})
      EXPECT_TRUE(*c);
    // Assembling again with the saved kinds changes nothing.
    config->AssembleAll();
    frames(1);
    // An unchanged count after a full frame shows that nothing was added twice and nothing was
    // dropped.
    EXPECT_EQ(config->gameObject()->components().size(), before);
    EXPECT_NE(config->SpawnerScript(), nullptr);
    EXPECT_NE(config->StartPointScript(), nullptr);
    EXPECT_NE(config->FormationScript(), nullptr);
  }
}

TEST_F(TrainingGroundSceneTest, AWaveMarchesInFormationAndTheCountersFollow) {
  // The total covers all the waves and is already shown before the first one starts.
  EXPECT_EQ(shown("TotalEnemiesText"), "Total Enemies: 32");
  // One second past the delay the first wave is under way, and the checks below rely on none of
  // its units having died yet.
  seconds(ground_->firstWaveDelay + 1.0f);
  EXPECT_EQ(ground_->wavesStarted(), 1);
  EXPECT_FALSE(engine::find("SpawnWave")->getComponent<engine::Button>()->interactable) << "off while a wave runs";
  const std::vector<GameObject*> marching = units();
  ASSERT_FALSE(marching.empty());
  for (GameObject* unit : marching) {
    SCOPED_TRACE(unit->name());
    EXPECT_NE(unit->getComponent<EndPoints::SetAgentDestination>(), nullptr);
    EXPECT_FALSE(unit->getComponent<Skirmark::BaseScript>()->enabled()) << "targets do not fight back";
    auto* agent = unit->getComponent<engine::NavMeshAgent>();
    EXPECT_LT(agent->destination().z, -35.0f) << "headed for an end zone";
  }
  const std::string deployed = "Deployed Enemies: " + std::to_string(marching.size());
  EXPECT_EQ(shown("DeployedEnemiesText"), deployed);
  EXPECT_EQ(shown("AliveEnemiesText"), "Alive Enemies: " + std::to_string(marching.size()));

  // One falls to a shot, one walks into the end zone.
  marching[0]->getComponent<Skirmark::HealthScript>()->Damage(100000.0f);
  marching[1]->getComponent<engine::NavMeshAgent>()->warp(engine::find("EndZoneLeft")->transform()->position());
  // Waits until the corpse has been cleared away, with half a second to spare.
  seconds(ground_->corpseSeconds + 0.5f);
  EXPECT_EQ(ground_->escaped(), 1);
  EXPECT_EQ(InGameProperties::Instance()->bodyShotIndex, 1) << "the HUD counts the kill";
  // A kill and an escape each lower the counter by one, so eight marching units would leave six,
  // while only the one that got through counts as escaped.
  EXPECT_EQ(shown("AliveEnemiesText"), "Alive Enemies: " + std::to_string(marching.size() - 2));
  EXPECT_EQ(log_->count(engine::LogLevel::Warning) + log_->count(engine::LogLevel::Error), 0);
}

TEST_F(TrainingGroundSceneTest, ClearingEveryWaveShowsTheVictoryPanel) {
  // Plays for at most 240 simulated seconds and stops early once the time scale drops to 0, which
  // marks the end of the run. If that never happens, the checks below fail instead of the test
  // hanging.
  for (int i = 0; i < 240 && engine::Time::timeScale() > 0.0f; ++i) {
    // Every living unit is killed once a second, before it can reach an end zone; corpses are
    // still listed and are skipped.
    for (GameObject* unit : units())
      if (auto* health = unit->getComponent<Skirmark::HealthScript>(); health && health->alive()) health->Damage(100000.0f);
    seconds(1.0f);
  }
  EXPECT_EQ(ground_->wavesStarted(), 3);
  EXPECT_EQ(ground_->escaped(), 0);
  GameManager* run = GameManager::Instance();
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->reference[GameManager::VictoryPanel]->activeSelf());
  EXPECT_FALSE(run->nextState->activeSelf()) << "no next level after training";
}

// The channels outlive the scene (they are content assets); a restart mid-wave starts the
// counters afresh.
TEST_F(TrainingGroundSceneTest, RestartMidWaveStartsTheCountersAfresh) {
  seconds(ground_->firstWaveDelay + 1.0f);
  // Units must be out at this point, otherwise the restart would not happen in the middle of a
  // wave.
  ASSERT_FALSE(units().empty());
  GameManager::Instance()->Restart();
  frames(3);
  EXPECT_EQ(shown("TotalEnemiesText"), "Total Enemies: 32");
  EXPECT_EQ(shown("AliveEnemiesText"), "Alive Enemies: 0");
  // The restart replaced the scene, so the pointers from SetUp no longer refer to live objects.
  manager_ = engine::findObjectOfType<WaveManager>();
  ground_ = engine::findObjectOfType<TrainingGround>();
  seconds(ground_->firstWaveDelay + 1.0f);
  // Compared with the units of the new scene alone; anything left in the channels from the first
  // run would make the number too high.
  EXPECT_EQ(shown("AliveEnemiesText"), "Alive Enemies: " + std::to_string(units().size()));
}

// The map's effect props run in the shipped scene: the range lights found the player, the
// tower fan turns.
TEST_F(TrainingGroundSceneTest, MapEffectsAreLive) {
  const auto lights = engine::findObjectsOfType<LightOptimize>();
  EXPECT_EQ(lights.size(), 4u);
  for (const LightOptimize* l : lights) EXPECT_TRUE(l->player);
  auto* fan = engine::find("TowerFan")->getComponentInChildren<ParticleRotation>();
  ASSERT_NE(fan, nullptr);
  const float before = fan->OriAngleZ;
  seconds(0.5f);
  // Half a second should turn the fan by half its speed per second. The allowance is a fifth of
  // that, so a speed of 100 accepts 40 to 60, which covers uneven frame lengths.
  EXPECT_NEAR(fan->OriAngleZ - before, 0.5f * fan->RotateSpeed, 0.1f * fan->RotateSpeed);
}

}  // namespace
}  // namespace tidecall::test
