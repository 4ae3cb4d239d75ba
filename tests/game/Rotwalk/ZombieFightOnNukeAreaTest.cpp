// Wave zombies of the shipped templates on the zombie mode's own map, in fights that once went
// wrong: a chase that could never arrive, bites from across the yard, a bite rate set by when
// the searches happened to start, food held for ever, head shots that did not count, a player
// left inside a wall, and a pause undone by the final slow motion.
#include <gtest/gtest.h>

#include <cmath>

#include "Rotwalk/RotwalkZombieFood.h"
#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/WaveSpawner.h"
#include "Rotwalk/ZombieSpawnRecord.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/nav/NavigationModule.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "support/ShippedContentFixture.h"

namespace rotwalk::test {
namespace {

using Rotwalk::RotwalkZombieStateManager;
using Rotwalk::ZombieStates;
using engine::Vec3;

float flat(const Vec3& a, const Vec3& b) { return glm::length(Vec3(a.x - b.x, 0.0f, a.z - b.z)); }

class ZombieFightOnNukeAreaTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadLevel("Zombie", "", 1));
    frames(5);
    player_ = engine::findObjectOfType<playercontroller>();
    ASSERT_NE(player_, nullptr);
    // The level's own waves stay out of these fights.
    if (Rotwalk::WaveSpawner* waves = Rotwalk::WaveSpawner::Instance.get()) waves->gameObject()->setActive(false);
  }

  playercontroller* player() { return player_; }

  /// A shipped zombie chasing the player from `at`, as the wave spawner sends them.
  RotwalkZombieStateManager* waveZombie(const char* kind, const Vec3& at) {
    engine::GameObject* tmpl = engine().assets().templateRoot(std::string("templates/zombies/") + kind + ".json");
    engine::GameObject* z = engine::instantiate(tmpl, at, engine::Quat(1, 0, 0, 0));
    z->addComponent<Rotwalk::ZombieSpawnRecord>()->Target = player_->transform();
    z->setActive(true);
    return z->getComponent<RotwalkZombieStateManager>();
  }

  void placePlayer(const Vec3& at) {
    player_->transform()->setPosition(at);
    frames(2);
  }

 private:
  playercontroller* player_ = nullptr;
};

TEST_F(ZombieFightOnNukeAreaTest, AMarkerBesideTheContainersLiesOnTheMeshAndTheChaseArrivesThenHuntsOn) {
  // West of ContainersB_2 (x 9.9-12.5, z -9 to -3), in the strip a zombie is too wide to enter.
  placePlayer({-30.0f, 0.1f, 30.0f});  // far out of sight: only the marker leads the brute
  engine::find("Barricades")->setActive(false);  // one stands by the start point, in the brute's way
  RotwalkZombieStateManager* brute = waveZombie("brute", {4.0f, 0.0f, -12.0f});
  frames(2);
  engine::GameObject* seen = engine::createObject("SeenThere");
  seen->setTag("Player");
  seen->transform()->setPosition({9.75f, 0.0f, -6.0f});
  brute->chaseBehaviour.currentChasingTargetTag = "Player";
  brute->SetLastPlayerPositionVector(seen->transform());
  const Vec3 marker = brute->chaseBehaviour.lastPlayerPosition->transform()->position();
  const auto onMesh = engine::Navigation::samplePosition(marker, 0.5f);
  ASSERT_TRUE(onMesh);
  EXPECT_LT(flat(onMesh->position, marker), 0.05f) << "the marker lies on the navmesh";
  bool arrived = false;
  for (int i = 0; i < 600 && !arrived; ++i) {
    frames(6);
    arrived = brute->chaseBehaviour.targetPosition.get() == player()->transform();
  }
  EXPECT_TRUE(arrived) << "reached the marker and took up the player again";
  EXPECT_FALSE(brute->chaseBehaviour.lastPlayerPosition->activeSelf());
}

TEST_F(ZombieFightOnNukeAreaTest, BitesComeAtThePartsCadenceAndOnlyWithinReach) {
  placePlayer({0.0f, 0.1f, 0.0f});
  RotwalkZombieStateManager* walker = waveZombie("walker", {3.0f, 0.0f, 0.0f});
  for (int i = 0; i < 40 && walker->currentZombieState != ZombieStates::Attacking; ++i) seconds(0.25f);
  ASSERT_EQ(walker->currentZombieState, ZombieStates::Attacking);
  // A minute beside a player who stands still: a bite every 1-2.5 s, no flipping back to the
  // chase between them and no pressing into the player.
  int bites = 0, flips = 0;
  float last = player()->hitpoints, nearest = 1e9f;
  ZombieStates state = walker->currentZombieState;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    frames(1);
    if (player()->hitpoints < last) ++bites;
    last = player()->hitpoints;
    if (walker->currentZombieState != state) ++flips;
    state = walker->currentZombieState;
    nearest = std::min(nearest, flat(walker->transform()->position(), player()->transform()->position()));
  }
  EXPECT_GE(bites, 22);
  EXPECT_LE(bites, 45);
  EXPECT_LE(flips, 4);
  EXPECT_GE(nearest, 0.6f);

  // The player steps out of reach: no more bites, the zombie follows.
  placePlayer({9.0f, 0.1f, 0.0f});
  const float health = player()->hitpoints;
  seconds(0.5f);
  EXPECT_EQ(player()->hitpoints, health) << "no bite from 6 m";
  EXPECT_EQ(walker->currentZombieState, ZombieStates::Chasing);
}

TEST_F(ZombieFightOnNukeAreaTest, AHungryWaveZombieEatsTheFoodItReservedThenHuntsOn) {
  placePlayer({-20.0f, 0.1f, 20.0f});
  RotwalkZombieStateManager* walker = waveZombie("walker", {0.0f, 0.0f, 0.0f});
  frames(2);
  engine::GameObject* food = engine::instantiate(engine().assets().templateRoot("templates/zombies/food.json"),
                                                 Vec3(3.0f, 0.0f, 0.0f), engine::Quat(1, 0, 0, 0));
  food->setActive(true);
  frames(2);
  Rotwalk::ZombieEatingBehaviour& eating = walker->eatingBehaviour;
  eating._timer = eating.bellyFilledDuration;
  eating.currentHunger = 40.0f;
  eating.canEat = true;
  walker->chaseBehaviour.CanChaseThisTarget(food->transform());
  ASSERT_EQ(eating.currentFoodSource.get(), food->transform()) << "reserved";
  bool ate = false;
  for (int i = 0; i < 40 && !ate; ++i) {
    seconds(0.25f);
    ate = walker->currentZombieState == ZombieStates::Eating;
  }
  EXPECT_TRUE(ate);
  seconds(15.0f);
  EXPECT_FALSE(eating.currentFoodSource) << "full, the food let go";
  EXPECT_EQ(food->getComponent<Rotwalk::RotwalkZombieFood>()->_availability, Rotwalk::FoodAvailability::Available);
  EXPECT_EQ(walker->currentZombieState, ZombieStates::Chasing);
  EXPECT_EQ(walker->chaseBehaviour.targetPosition.get(), player()->transform());
}

TEST_F(ZombieFightOnNukeAreaTest, AShotThroughTheHeadCountsAsAHeadShotAndHitsHarder) {
  placePlayer({0.0f, 0.1f, 0.0f});
  player()->transform()->setRotation(engine::Quat(1, 0, 0, 0));
  RotwalkZombieStateManager* walker = waveZombie("walker", {0.0f, 0.0f, 8.0f});
  frames(3);
  walker->gameObject()->getComponent<engine::NavMeshAgent>()->setIsStopped(true);
  walker->ZombieHealthStats.CurrentHealth = 1000.0f;
  auto* firer = player()->getComponentInChildren<raycastfire>();
  ASSERT_NE(firer, nullptr);
  firer->inaccuracy = 0.0f;
  InGameProperties* hud = InGameProperties::Instance();
  ASSERT_NE(hud, nullptr);
  const int heads = hud->totalHeadShot;
  engine::Transform* head = walker->animator()->getBoneTransform(engine::HumanBone::Head);
  ASSERT_NE(head, nullptr);
  const auto shootAt = [&](const Vec3& point) {
    firer->transform()->setRotation(engine::math::lookRotation(point - firer->transform()->position()));
    const float before = walker->ZombieHealthStats.CurrentHealth;
    firer->firebullet();
    return before - walker->ZombieHealthStats.CurrentHealth;
  };
  const float body = shootAt(walker->transform()->position() + Vec3(0.0f, 1.0f, 0.0f));
  EXPECT_FLOAT_EQ(body, firer->damage);
  EXPECT_EQ(hud->totalHeadShot, heads);
  const float skull = shootAt(head->position() + Vec3(0.0f, 0.12f, 0.0f));
  EXPECT_FLOAT_EQ(skull, firer->damage * walker->ZombieHealthStats.headMultiplier);
  EXPECT_GT(walker->ZombieHealthStats.headMultiplier, 1.0f);
  EXPECT_EQ(hud->totalHeadShot, heads + 1);
}

TEST_F(ZombieFightOnNukeAreaTest, AZombieClimbsOntoAContainerRoofAfterThePlayer) {
  // ContainersB_1's roof is 2.6 m up; its climb starts south of it.
  placePlayer({8.0f, 2.7f, -6.0f});
  ASSERT_GT(player()->transform()->position().y, 2.0f);
  RotwalkZombieStateManager* walker = waveZombie("walker", {8.0f, 0.0f, -16.0f});
  bool climbed = false, crossed = false;
  for (int i = 0; i < 120 && !climbed; ++i) {
    seconds(0.25f);
    crossed = crossed || walker->offmeshBehaviour.isTraversing;
    climbed = walker->transform()->position().y > 2.0f && !walker->offmeshBehaviour.isTraversing;
  }
  EXPECT_TRUE(crossed) << "took the climb";
  EXPECT_TRUE(climbed) << "stands on the roof";
}

TEST_F(ZombieFightOnNukeAreaTest, ThePlayerNeverStaysInsideAWall) {
  // HallWestS spans x 15.5-16.5, z 17-24.
  placePlayer({16.0f, 0.1f, 20.0f});
  frames(5);
  const Vec3 at = player()->transform()->position();
  EXPECT_TRUE(at.x <= 15.5f - 0.2f || at.x >= 16.5f + 0.2f) << "x " << at.x;
}

TEST_F(ZombieFightOnNukeAreaTest, APauseDuringTheFinalSlowMotionHolds) {
  Rotwalk::WaveSpawner* waves = Rotwalk::WaveSpawner::Instance.get();
  ASSERT_NE(waves, nullptr);
  waves->gameObject()->setActive(true);
  waves->startRoutine(waves->Banner("All waves Survived !"));
  frames(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  GameManager::Instance()->Pause();
  frames(60 * 4);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "still paused after the slow motion's 3 s";
  GameManager::Instance()->Resume();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace rotwalk::test
