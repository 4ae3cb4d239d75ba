// The small rules of the zombie behaviours, on the shipped walker: turn angles, hit damage,
// hunger and the idle/patrol switch.
#include <set>

#include "Rotwalk/ZombieMath.h"
#include "platform/anim/Animator.h"
#include "ZombieRangeFixture.h"

namespace rotwalk::test {
namespace {

// These tests reach each rule directly, by calling the function or by setting public timers,
// hunger and hit points, so a rule shows within a few frames or seconds. The angle test needs no
// engine, while the others borrow the range's walker and player. Attacks are tested from two
// sides: one test calls Attack() and AttackHit() by hand to sample the damage, and the other lets
// the animation land the blow and checks its timing.
TEST(ZombieMathTest, SignedYawIsPositiveToTheRightAndZeroForNoMotion) {
  struct Case {
    Vec3 to;
    float expected;
  };
  const Vec3 forward{0, 0, 1}, up{0, 1, 0};
  for (const Case& c : {Case{{1, 0, 0}, 90.0f}, Case{{-1, 0, 0}, -90.0f}, Case{{0, 0, -1}, 180.0f},
                        Case{{1, 0, 1}, 45.0f}, Case{{0, 0, 0}, 0.0f}, Case{{1e-6f, 0, 0}, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.z);
    EXPECT_NEAR(std::abs(Rotwalk::ZombieMath::GetAngle(forward, c.to, up)), std::abs(c.expected), 1e-3f);
    // Straight behind, 180 and -180 are the same turn, and zero has no sign, so the sign is
    // checked just for the sideways and diagonal cases.
    if (c.expected != 0.0f && c.expected != 180.0f) {
      EXPECT_EQ(Rotwalk::ZombieMath::GetAngle(forward, c.to, up) > 0, c.expected > 0);
    }
  }
  // Two equal points have no direction; the result must be zero and not the NaN that dividing by a
  // zero length would give.
  EXPECT_EQ(Rotwalk::ZombieMath::directionTo({1, 2, 3}, {1, 2, 3}), Vec3(0.0f));
}

TEST_F(ZombieRangeFixture, AttackHitsDealFiveToNineAndNeverTheUpperBound) {
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  placePlayer(walker->transform()->position() + Vec3(0, 0, 1.5f));  // within reach in every mode
  auto& attack = walker->attackBehaviour;
  attack.Player = playerController();
  walker->currentZombieState = Rotwalk::ZombieStates::Attacking;
  // One attack: the tick that starts it, then its clip's damage frame.
  auto strike = [&] {
    attack._timer = 10.0f;
    attack.Attack();
    attack.AttackHit();
    // No frame runs here, so no clip can end the attack; the flag is cleared by hand to let the
    // next strike start afresh.
    walker->animator()->setBool("isAttacking", false);
  };
  std::set<int> dealt;
  // With five possible values, 300 strikes make it very unlikely that one is missed, and a 10
  // would show up as an extra entry.
  for (int i = 0; i < 300; ++i) {
    playerController()->hitpoints = 1000.0f;  // a dead player takes no more hits
    const float before = playerController()->hitpoints;
    strike();
    dealt.insert(static_cast<int>(before - playerController()->hitpoints + 0.5f));
  }
  EXPECT_EQ(dealt, (std::set<int>{5, 6, 7, 8, 9}));
  // Equal bounds leave no range to draw from below the upper one, yet the hit must still deal 7.
  attack.minDamage = attack.maxDamage = 7;
  const float before = playerController()->hitpoints;
  strike();
  EXPECT_FLOAT_EQ(before - playerController()->hitpoints, 7.0f);
  // Without a new Attack() before it, a second damage frame must do nothing.
  attack.AttackHit();
  EXPECT_FLOAT_EQ(before - playerController()->hitpoints, 7.0f) << "one hit per attack";
  playerController()->hitpoints = 0.0f;
  strike();
  EXPECT_FLOAT_EQ(playerController()->hitpoints, 0.0f) << "a dead player takes no more hits";
}

TEST_F(ZombieRangeFixture, AnAttackHurtsOnItsClipsDamageFrame) {
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  placePlayer(walker->transform()->position() + walker->transform()->forward() * 1.2f);
  engine::Animator* anim = walker->animator();
  int hits = 0;
  for (int frame = 0; frame < 12 * 60 && hits < 3; ++frame) {
    const float before = playerController()->hitpoints;
    frames(1);
    if (playerController()->hitpoints >= before) continue;
    ++hits;
    // The attack clips are 1 s long and strike 0.45 s in.
    const engine::AnimStateInfo state = anim->currentStateInfo();
    SCOPED_TRACE(state.name.str());
    EXPECT_TRUE(state.name == engine::Name("Attack 1") || state.name == engine::Name("Attack 2"));
    EXPECT_GE(state.normalizedTime * state.length, 0.45f);
    // The blow is seen after a whole frame has run, so the clip may be up to one and a half
    // frames, 0.025 s, past the mark.
    EXPECT_LT(state.normalizedTime * state.length, 0.45f + 1.5f / 60.0f) << "on the frame the blow lands";
  }
  EXPECT_GE(hits, 2) << "the walker kept attacking";
}

TEST_F(ZombieRangeFixture, HungerBelowOneDropsToNothing) {
  sendPlayerAway();
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  auto& eating = walker->eatingBehaviour;
  eating._timer = eating.bellyFilledDuration;
  seconds(0.6f);  // the belly-full wait notices, and hunger starts to fall
  ASSERT_TRUE(eating.canEat);
  eating.depletionRate = 60.0f;  // one unit in a 1/60 s frame: 1.5 would leave 0.5
  eating.currentHunger = 1.5f;
  frames(1);
  // The 0.5 left after one frame is below one, so it drops to zero and does not linger as a
  // fraction.
  EXPECT_FLOAT_EQ(eating.currentHunger, 0.0f);
  EXPECT_TRUE(eating.canEat);
}

TEST_F(ZombieRangeFixture, ZeroPatrolDelayKeepsAZombieWithoutARecordIdle) {
  sendPlayerAway();
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  // A delay of zero switches patrolling off; it does not mean starting at once. With the player
  // far away, nothing else should draw the walker from its place during the 5 s.
  walker->patrolBehaviour.PatrolDelay = 0.0f;
  walker->_globalDelayTimer = 0.0f;
  const Vec3 at = walker->transform()->position();
  seconds(5.0f);
  EXPECT_EQ(walker->currentZombieState, ZombieStates::Idle);
  EXPECT_LT(glm::length(walker->transform()->position() - at), 0.5f);
}

}  // namespace
}  // namespace rotwalk::test
