// The zombies of the shipped test range: what they see and hear, how they attack, eat, react
// to hits and die.
#include "ZombieRangeFixture.h"

namespace rotwalk::test {
namespace {

TEST_F(ZombieRangeFixture, RangeLoadsWithItsThreeZombiesReady) {
  for (const char* name : {"RangeWalker", "RangeRunner", "RangeBrute"}) {
    SCOPED_TRACE(name);
    RotwalkZombieStateManager* z = zombie(name);
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->gameObject()->compareTag("RotwalkZombie"));
    EXPECT_NE(z->agent(), nullptr);
    EXPECT_NE(z->animator(), nullptr);
    EXPECT_GE(z->AllChildRBodies.size(), 6u);
    for (const auto& body : z->AllChildRBodies) EXPECT_TRUE(body->isKinematic);
  }
}

TEST_F(ZombieRangeFixture, SeesThePlayerInsideItsConeButNotBehindItsBackOrAWall) {
  RotwalkZombieStateManager* runner = zombie("RangeRunner");
  // The sight wall runs along x from -19 to -11 at z = 0; the runner stands north of it.
  place(runner, {-15, 0, 4}, 180.0f);
  placePlayer({-15, 0, -4});
  seconds(0.6f);
  EXPECT_NE(runner->chaseBehaviour.targetPosition.get(), player()->transform()) << "the wall hides the player";

  placePlayer({-6, 0, 2});  // in the open, 9 m away, but behind its back when it faces south
  place(runner, {-15, 0, 4}, 0.0f);
  seconds(0.6f);
  EXPECT_NE(runner->chaseBehaviour.targetPosition.get(), player()->transform()) << "behind its back";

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
  engine::Ref<GameObject> body = walker->gameObject();
  frames(2);
  const float health = walker->ZombieHealthStats.CurrentHealth;
  walker->ZombieHealthStats.onDamage(health);
  walker->ZombieHealthStats.onDamage(health);
  EXPECT_EQ(walker->currentZombieState, ZombieStates::Die);
  EXPECT_EQ(RotwalkZombieStateManager::ZOMBIE_DIE_COUNT, 1);
  for (const auto& c : walker->AllColliders) EXPECT_FALSE(c->enabled()) << c->gameObject()->name();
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
