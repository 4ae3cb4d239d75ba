// The zombies of the shipped test range: what they see and hear, how they attack, eat, react
// to hits and die.
#include <algorithm>
#include <vector>

#include "Rotwalk/AudioTargetEnabler.h"
#include "Rotwalk/RotwalkZombieFood.h"
#include "Rotwalk/ZombieSpawnRecord.h"
#include "Veltroop/DynamicBarricades.h"
#include "Veltroop/ShooterAIStateManager.h"
#include "ZombieRangeFixture.h"
#include "platform/render/ParticleSystem.h"
#include "player/raycastfire.h"

namespace rotwalk::test {
namespace {

// Tests put zombies and the player in place, let game time run, and then read the zombie's public
// state: its target, current state, health and timers. Zombies already in the range must notice
// the player, a noise or food by themselves, while spawned ones get a record with a target before
// they are activated, as wave zombies do. Most damage goes straight into
// ZombieHealthStats.onDamage, and the shooting tests go through the weapons instead. The kill
// counter is static, so checks for exactly one kill rely on the fixture setting it to zero before
// each test.
TEST_F(ZombieRangeFixture, RangeLoadsWithItsThreeZombiesReady) {
  for (const char* name : {"RangeWalker", "RangeRunner", "RangeBrute"}) {
    SCOPED_TRACE(name);
    RotwalkZombieStateManager* z = zombie(name);
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->gameObject()->compareTag("RotwalkZombie"));
    EXPECT_NE(z->agent(), nullptr);
    EXPECT_NE(z->animator(), nullptr);
    EXPECT_GE(z->AllChildRBodies.size(), 6u);
    // While the zombie lives, its limb bodies are kinematic, so physics does not move them; a
    // ragdoll death switches this off.
    for (const auto& body : z->AllChildRBodies) EXPECT_TRUE(body->isKinematic);
  }
}

TEST_F(ZombieRangeFixture, SeesThePlayerInsideItsConeButNotBehindItsBackOrAWall) {
  RotwalkZombieStateManager* runner = zombie("RangeRunner");
  // The sight wall runs along x from -19 to -11 at z = 0; the runner stands north of it.
  place(runner, {-15, 0, 4}, 180.0f);
  // The player stands 8 m straight ahead of the runner, so the wall is the one thing that can hide
  // it.
  placePlayer({-15, 0, -4});
  seconds(0.6f);
  EXPECT_NE(runner->chaseBehaviour.targetPosition.get(), player()->transform()) << "the wall hides the player";

  placePlayer({-6, 0, 2});  // in the open, 9 m away, but behind its back when it faces south
  place(runner, {-15, 0, 4}, 0.0f);
  seconds(0.6f);
  EXPECT_NE(runner->chaseBehaviour.targetPosition.get(), player()->transform()) << "behind its back";

  // Facing +x, the runner has the player about 9.2 m away and some 13 degrees off its line of
  // sight. The same 0.6 s wait is enough to notice it here, which shows that the two refusals
  // above were not just checked too early.
  place(runner, {-15, 0, 4}, 90.0f);
  seconds(0.6f);
  EXPECT_EQ(runner->chaseBehaviour.targetPosition.get(), player()->transform());
  EXPECT_EQ(runner->chaseBehaviour.currentChasingTargetTag, "Player");
  EXPECT_EQ(runner->currentZombieState, ZombieStates::Chasing);
}

TEST_F(ZombieRangeFixture, ChasesAndHurtsThePlayerAtArmsLength) {
  GameKeys::set(GameKeys::Mode, "Zombie");
  RotwalkZombieStateManager* brute = zombie("RangeBrute");
  place(brute, {0, 0, -12}, 180.0f);
  placePlayer({0, 0, -20});
  const float before = playerController()->hitpoints;
  seconds(14.0f);
  EXPECT_EQ(brute->currentZombieState, ZombieStates::Attacking);
  EXPECT_TRUE(brute->attackBehaviour.Player);
  const float lost = before - playerController()->hitpoints;
  EXPECT_GE(lost, 9.0f) << "at least one brute hit";
  const float gap = glm::length(brute->transform()->position() - player()->transform()->position());
  EXPECT_LT(gap, brute->attackBehaviour.AttackDistance + 0.5f) << "within reach of the player's capsule";
}

TEST_F(ZombieRangeFixture, DiesOnceCountsOnceAndFadesAway) {
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  // This reference turns false once the object is destroyed. The walker pointer gives no such
  // sign, so it must not be used after the fade.
  engine::Ref<GameObject> body = walker->gameObject();
  frames(2);
  // A share of zombies drop as ragdolls, whose limbs collide; this one plays its death clip.
  walker->ZombieHealthStats._DeathType = Rotwalk::DeathType::Animation;
  const float health = walker->ZombieHealthStats.CurrentHealth;
  walker->ZombieHealthStats.onDamage(health);
  // The second blow lands on a zombie that is already dead and must not count a second kill.
  walker->ZombieHealthStats.onDamage(health);
  EXPECT_EQ(walker->currentZombieState, ZombieStates::Die);
  EXPECT_EQ(RotwalkZombieStateManager::ZOMBIE_DIE_COUNT, 1);
  // No frame has run since the blow, so the colliders must go off within onDamage itself.
  for (const auto& c : walker->AllColliders) EXPECT_FALSE(c->enabled()) << c->gameObject()->name();
  // The body is half faded after 0.7 s and must be gone by 1.2 s, so both waits depend on the
  // length of the fade.
  seconds(0.7f);
  ASSERT_TRUE(body);
  const auto& renderers = walker->ZombieHealthStats.allRenderers;
  ASSERT_FALSE(renderers.empty());
  EXPECT_LT(renderers.front()->material().color().a, 1.0f) << "fading";
  seconds(0.5f);
  EXPECT_FALSE(body) << "gone after the fade";
  EXPECT_EQ(RotwalkZombieStateManager::ZOMBIE_DIE_COUNT, 1);
}

}  // namespace
}  // namespace rotwalk::test

namespace rotwalk::test {
namespace {

/// The wave spawner's record as a zombie sees it, counting the death reports it gets.
class CountingSpawnRecord : public Rotwalk::ZombieSpawnRecord {
 public:
  int detached = 0;
  // The base version is not called, so a report changes this count and nothing else.
  void DetachFromWave() override { ++detached; }
};

TEST_F(ZombieRangeFixture, HearsANoiseBehindItAndWalksToIt) {
  // With the player out of sight, the noise is the target left to find, and the tag checked below
  // tells the two apart.
  sendPlayerAway();
  RotwalkZombieStateManager* runner = zombie("RangeRunner");
  place(runner, {-6, 0, -3}, 0.0f);  // facing north, the noise 11 m behind it
  frames(2);
  engine::find("NoiseEnabler")->getComponent<Rotwalk::AudioTargetEnabler>()->EnableTarget();
  seconds(0.5f);
  EXPECT_EQ(runner->chaseBehaviour.currentChasingTargetTag, "AwarenessTrigger");
  EXPECT_EQ(runner->currentZombieState, ZombieStates::Chasing);
  seconds(8.0f);
  GameObject* source = engine::find("NoiseSource");
  ASSERT_NE(source, nullptr);
  const Vec3 noise = source->transform()->position();
  EXPECT_LT(glm::length(runner->transform()->position() - noise), 1.5f);
  EXPECT_NE(runner->currentZombieState, ZombieStates::Chasing) << "arrived and stopped looking";
}

TEST_F(ZombieRangeFixture, WaveZombieTearsTheBarricadeDownPlankByPlankThenComesThrough) {
  GameKeys::set(GameKeys::Mode, "Zombie");
  placePlayer({-17, 0, 8});
  CountingSpawnRecord* record = nullptr;
  RotwalkZombieStateManager* brute = spawn("brute", {-15, 0, 27}, 180.0f, [&](GameObject* z) {
    // The record and its target must be in place before the zombie wakes; spawn() runs this on the
    // inactive object and activates it afterwards.
    record = z->addComponent<CountingSpawnRecord>();
    record->Target = player()->transform();
  });
  auto* barricade = engine::find("GateBarricade")->getComponent<Veltroop::DynamicBarricades>();
  ASSERT_EQ(barricade->remainingParts(), 4);
  int lowest = 4;
  bool attacking = false;
  for (int i = 0; i < 60 && !barricade->allDequed; ++i) {
    seconds(0.5f);
    // The flag is collected over the loop, since it may have dropped again by the time the last
    // plank falls.
    attacking |= brute->attackBehaviour.isAttackingBarricades;
    // Compared with the last reading, at most one part may go in each half second: from 4, a
    // reading of 3 passes and 2 fails.
    EXPECT_GE(barricade->remainingParts(), lowest - 1) << "one part per hit";
    lowest = std::min(lowest, barricade->remainingParts());
  }
  EXPECT_TRUE(attacking);
  ASSERT_TRUE(barricade->allDequed);
  seconds(6.0f);
  EXPECT_FALSE(brute->attackBehaviour.Barricade);
  // The brute started at z = 27 and the player waits at z = 8, so a z below 19 puts it on the
  // player's side of the gate.
  EXPECT_LT(brute->transform()->position().z, 19.0f) << "through the gate";
  brute->ZombieHealthStats.onDamage(1000.0f);
  // The record belongs to the zombie, so it is read at once, before the fade destroys both.
  EXPECT_EQ(record->detached, 1);
}

TEST_F(ZombieRangeFixture, HungryZombieReservesTheFoodEatsItAndLetsItGo) {
  sendPlayerAway();
  RotwalkZombieStateManager* runner = zombie("RangeRunner");
  place(runner, {8, 0, -16}, 180.0f);  // the food lies 6 m ahead
  auto* food = engine::find("ZombieFood")->getComponent<Rotwalk::RotwalkZombieFood>();
  frames(2);
  seconds(1.0f);
  EXPECT_EQ(food->_availability, Rotwalk::FoodAvailability::Available) << "a full zombie does not want it";
  // Moving the timer to the end of the belly-full wait and lowering the hunger by hand makes the
  // runner want food without a long wait. The value counts down as the zombie gets hungrier, and a
  // meal sets it back to Hunger.
  runner->eatingBehaviour._timer = runner->eatingBehaviour.bellyFilledDuration;
  runner->eatingBehaviour.currentHunger = 70.0f;
  seconds(5.0f);
  EXPECT_EQ(food->_availability, Rotwalk::FoodAvailability::UnAvailable);
  EXPECT_TRUE(runner->eatingBehaviour.isEating);
  EXPECT_EQ(runner->currentZombieState, ZombieStates::Eating);
  auto* gore = runner->transform()->findDeep("mixamorig:Head")->gameObject()->getComponentInChildren<engine::ParticleSystem>();
  ASSERT_NE(gore, nullptr) << "the eating effect hangs at the head";
  EXPECT_TRUE(gore->isPlaying()) << "biting";
  // The capture starts during the meal, so the message it finds belongs to the end of this meal.
  engine::test::LogCapture log(engine());
  seconds(6.0f);
  EXPECT_TRUE(log.contains("Belly Full"));
  EXPECT_FALSE(runner->eatingBehaviour.isEating);
  EXPECT_FLOAT_EQ(runner->eatingBehaviour.currentHunger, runner->eatingBehaviour.Hunger);
  EXPECT_EQ(food->_availability, Rotwalk::FoodAvailability::Available);
}

TEST_F(ZombieRangeFixture, ChasingWalkerStartsToRunWhenHit) {
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  place(walker, {0, 0, -6}, 180.0f);
  placePlayer({0, 0, -16});
  seconds(0.6f);
  ASSERT_EQ(walker->currentZombieState, ZombieStates::Chasing);
  const float walking = walker->zombieSpeed;
  EXPECT_LT(walking, 2.0f);
  walker->ZombieHealthStats.onDamage(10.0f);
  seconds(0.3f);
  // Either flag will do, because 0.3 s after the hit the reaction may still hold the walker or
  // have passed into its cooldown.
  EXPECT_TRUE(walker->ZombieHealthStats.DisableMotion || walker->ZombieHealthStats.cooldown);
  seconds(1.5f);
  EXPECT_FLOAT_EQ(walker->zombieSpeed, 2.0f);
  // The agent's speed is checked as well as the zombie's own, since the agent is what moves it;
  // the new pace has to reach both.
  EXPECT_FLOAT_EQ(walker->agent()->speed, 2.0f);
  EXPECT_EQ(walker->currentZombieState, ZombieStates::Chasing);
}

TEST_F(ZombieRangeFixture, PlayersShotsHurtAndKillThroughTheFirer) {
  RotwalkZombieStateManager* brute = zombie("RangeBrute");
  place(brute, {0, 0, -12}, 180.0f);
  placePlayer({0, 0, -20});
  frames(2);
  auto* firer = player()->getComponentInChildren<raycastfire>();
  ASSERT_NE(firer, nullptr);
  // No spread, a fixed damage and a level aim along +z, towards the brute 8 m away, make each
  // shot's effect exact.
  firer->inaccuracy = 0.0f;
  firer->damage = 20.0f;
  firer->transform()->setRotation(engine::math::euler(0, 0, 0));
  const float before = brute->ZombieHealthStats.CurrentHealth;
  firer->firebullet();
  // No frame runs between the shot and this check, so the damage must arrive within firebullet().
  EXPECT_FLOAT_EQ(brute->ZombieHealthStats.CurrentHealth, before - 20.0f);
  EXPECT_TRUE(brute->bloodParticles->activeSelf());
  // Five more shots bring the total to 120 damage, enough to kill the brute, and shots after its
  // death must not raise the count.
  for (int i = 0; i < 5; ++i) firer->firebullet();
  EXPECT_EQ(brute->currentZombieState, ZombieStates::Die);
  EXPECT_EQ(RotwalkZombieStateManager::ZOMBIE_DIE_COUNT, 1);
}

TEST_F(ZombieRangeFixture, ClimbsOntoTheLedgeByItsLink) {
  placePlayer({18, 1.6f, 19});
  RotwalkZombieStateManager* runner = spawn("runner", {18, 0, 6}, 0.0f, [&](GameObject* z) {
    z->addComponent<Rotwalk::ZombieSpawnRecord>()->Target = player()->transform();
  });
  bool climbed = false;
  float highest = 0.0f;
  for (int i = 0; i < 40; ++i) {
    seconds(0.25f);
    // Traversal ends once the runner is up, so the flag remembers it. The height alone would not
    // show that the climbing link was used.
    climbed |= runner->offmeshBehaviour.isTraversing && runner->offmeshBehaviour.currentAnimatorBool == "Climb";
    highest = std::max(highest, runner->transform()->position().y);
  }
  EXPECT_TRUE(climbed);
  // The ledge is at about 1.6 m, and 1.4 leaves a little room for how the agent stands on it.
  EXPECT_GT(runner->transform()->position().y, 1.4f) << "highest " << highest;
}

TEST_F(ZombieRangeFixture, RagdollDeathThrowsTheLimbs) {
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  walker->ZombieHealthStats._DeathType = Rotwalk::DeathType::Ragdoll;
  // Two frames let the animation pose the body before the head's starting height is read.
  frames(2);
  engine::Transform* head = walker->transform()->findDeep("mixamorig:Head");
  const float headY = head->position().y;
  const float headZ = head->position().z;
  walker->ZombieHealthStats.onDamage(1000.0f);
  for (const auto& body : walker->AllChildRBodies) {
    // The limbs must be handed to physics inside onDamage, as no frame has run yet.
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->gameObject()->compareTag("RotwalkZombie"));
  }
  seconds(0.9f);  // just before the fade ends
  EXPECT_LT(head->position().y, headY - 0.5f) << "the body falls";
  EXPECT_GT(std::abs(head->position().z - headZ), 0.3f) << "thrown, not dropped";
  EXPECT_EQ(RotwalkZombieStateManager::ZOMBIE_DIE_COUNT, 1);
}

}  // namespace
}  // namespace rotwalk::test

namespace rotwalk::test {
namespace {

TEST_F(ZombieRangeFixture, AlliedGunnerShootsAZombieThatThenBitesIt) {
  GameKeys::set(GameKeys::Mode, "Zombie");
  gunner()->setActive(true);
  auto* unit = gunner()->getComponent<Veltroop::ShooterAIStateManager>();
  const int health = unit->Health.Health;
  RotwalkZombieStateManager* brute = spawn("brute", {-18, 0, -18}, 225.0f, [&](GameObject* z) {
    // The gunner is the target here, so the brute goes for it and not for the player.
    z->addComponent<Rotwalk::ZombieSpawnRecord>()->Target = gunner()->transform();
    // Sturdier than a level-one zombie, so that it reaches the gunner under fire.
    z->getComponent<RotwalkZombieStateManager>()->ZombieHealthStats.Health = 400;
  });
  seconds(1.5f);
  EXPECT_GT(unit->shotsFired(), 0);
  EXPECT_LT(brute->ZombieHealthStats.CurrentHealth, 400.0f);
  // 8.5 m at a brute's pace, paused by the hit reactions the gunner's shots cause.
  for (int i = 0; i < 40 && unit->Health.Health == health; ++i) seconds(0.5f);
  EXPECT_LT(unit->Health.Health, health) << "bitten";
  // The gunner must also have picked this brute as its own target.
  EXPECT_EQ(unit->AttackBehaviour.Zombie.get(), brute);
}

}  // namespace
}  // namespace rotwalk::test

namespace rotwalk::test {
namespace {

TEST_F(ZombieRangeFixture, HitReactionsCycleTheirVariantsAtMostOnceEveryTwoSeconds) {
  sendPlayerAway();
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  frames(2);
  auto* anim = walker->animator();
  std::vector<int> variants;
  for (int hit = 0; hit < 4; ++hit) {
    walker->ZombieHealthStats.onDamage(1.0f);
    // onDamage sets the variant at once, so it can be read without running a frame.
    variants.push_back(anim->getInt("HitID"));
    seconds(0.5f);
    walker->ZombieHealthStats.onDamage(1.0f);  // too soon: health only
    EXPECT_EQ(anim->getInt("HitID"), variants.back());
    // With the 0.5 s above, 2.1 s pass between reactions, just over the two second limit, so the
    // next hit may react again.
    seconds(1.6f);
  }
  EXPECT_EQ(variants, (std::vector<int>{1, 2, 3, 1}));
  // Four rounds of two hits cost 8 health: hits that come too soon for a reaction still hurt.
  EXPECT_FLOAT_EQ(walker->ZombieHealthStats.CurrentHealth, walker->ZombieHealthStats.Health - 8.0f);
}

TEST_F(ZombieRangeFixture, WalkerPatrolsItsWaypointsInOrder) {
  sendPlayerAway();
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  std::vector<int> visited;
  for (int i = 0; i < 200 && visited.size() < 4; ++i) {
    seconds(0.25f);
    const int w = walker->patrolBehaviour.currentWaypoint;
    // A waypoint is noted when it differs from the last one and the walker is on patrol, so pauses
    // add no repeats. The fourth entry shows the route wrapping from 2 back to 0.
    if (walker->currentZombieState == ZombieStates::Patrolling && (visited.empty() || visited.back() != w))
      visited.push_back(w);
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
}

}  // namespace
}  // namespace rotwalk::test

namespace rotwalk::test {
namespace {

TEST_F(ZombieRangeFixture, WaveZombieThatLosesSightGoesToTheLastSeenPlaceThenHuntsOn) {
  placePlayer({-15, 0, 2});
  RotwalkZombieStateManager* runner = spawn("runner", {-15, 0, 8}, 180.0f, [&](GameObject* z) {
    z->addComponent<Rotwalk::ZombieSpawnRecord>()->Target = player()->transform();
  });
  seconds(0.6f);
  ASSERT_EQ(runner->chaseBehaviour.currentChasingTargetTag, "Player");
  placePlayer({-15, 0, -5});  // behind the sight wall
  bool wentToMarker = false;
  for (int i = 0; i < 60; ++i) {
    seconds(0.25f);
    engine::GameObject* marker = runner->chaseBehaviour.lastPlayerPosition.get();
    // The marker may not exist yet, so it is tested before its transform is compared.
    wentToMarker |= marker && runner->chaseBehaviour.targetPosition.get() == marker->transform();
  }
  EXPECT_TRUE(wentToMarker);
  // The player is now 7 m beyond the place where it was last seen, so a runner within 2.5 m of it
  // has left the marker and gone round the wall.
  EXPECT_LT(glm::length(runner->transform()->position() - player()->transform()->position()), 2.5f)
      << "it did not stay at the marker";
}

}  // namespace
}  // namespace rotwalk::test
