// A soldier's hit boxes and health: multipliers, the three intakes of a player bullet, shields,
// regeneration, staggering and the one-time death.
#include "SoldierFixture.h"

namespace skirmark::test {
namespace {

// Checks the damage arithmetic of soldiers built in code. A test builds the soldier switched off,
// activates it so that the limbs' hit boxes get linked to the health script, then sends damage and
// reads the result. Damage enters by three routes: a player's shot on a limb, a direct call on the
// health script, or an explosion message to a limb. Time is advanced where per-frame guards,
// regeneration or the health bar's delay matter.
class HealthScriptTest : public SoldierFixture {
 protected:
  /// What a player bullet does to a limb: the message up the hierarchy, then the direct call.
  static void playerShot(GameObject* limb, float damage) {
    // The limb's hit box takes this message with its multiplier, and the health script on the root
    // takes the same message without one. The direct call that follows adds the multiplied damage
    // a second time.
    limb->sendMessageUpwards(engine::Name("Damage"), engine::Value(damage));
    limb->getComponent<Skirmark::HitBox>()->DamageByPlayer(damage);
  }
};

TEST_F(HealthScriptTest, WakeTagsLimbsMakesBodiesKinematicAndFindsTheRagdoll) {
  SoldierParts s = soldier("Soldier", {0, 0, 0});
  s.root->setActive(true);
  EXPECT_TRUE(s.head->compareTag("HitBox"));
  // The head is told from other limbs on waking, and gets a multiplier of 100 against 1 for the
  // spine.
  EXPECT_TRUE(s.headBox->HeadHitBox);
  EXPECT_FLOAT_EQ(s.headBox->damageMultiplyer, 100.0f);
  EXPECT_FALSE(s.hipsBox->HeadHitBox);
  EXPECT_FLOAT_EQ(s.hipsBox->damageMultiplyer, 1.0f);
  EXPECT_EQ(s.hipsBox->myScript.get(), s.health);
  EXPECT_TRUE(s.hips->getComponent<engine::Rigidbody>()->isKinematic);
  // One body each for spine and head; the bone that carries them has none.
  ASSERT_EQ(s.health->rigidbodies.size(), 2u);
  EXPECT_EQ(s.health->collidersToEnable.size(), 2u);
}

TEST_F(HealthScriptTest, PlayerBulletOnTheHeadCostsTwiceTheMultipliedDamagePlusTheRootShare) {
  hud();
  // No shields, and enough health to survive the 10050 points of this one shot.
  SoldierParts s = soldier("Soldier", {0, 0, 0}, 20000.0f, 0.0f);
  s.root->setActive(true);
  playerShot(s.head, 50.0f);
  // The head turns 50 into 50 * 100 = 5000, taken twice, and the root takes the plain 50, which
  // leaves 9950.
  EXPECT_FLOAT_EQ(s.health->health, 20000.0f - (2 * 5000.0f + 50.0f));
  EXPECT_EQ(hud()->totalHeadShot, 1);
  // The box counts only its own two intakes of 5000; the root's 50 does not pass through it.
  EXPECT_FLOAT_EQ(s.headBox->damageTakenThisFrame, 10000.0f);
  frames(2);
  EXPECT_FLOAT_EQ(s.headBox->damageTakenThisFrame, 0.0f);
}

TEST_F(HealthScriptTest, BodyBulletReachesHealthThreeTimesAndShieldsFallTogether) {
  SoldierParts s = soldier("Soldier", {0, 0, 0});
  s.root->setActive(true);
  playerShot(s.hips, 20.0f);
  // Three intakes of 20 * 1 take 60 from 100. These shields do not block, so they drain beside the
  // health and stop at zero instead of going to 25 - 60 = -35.
  EXPECT_FLOAT_EQ(s.health->health, 40.0f);
  EXPECT_FLOAT_EQ(s.health->shields, 0.0f);
}

TEST_F(HealthScriptTest, BlockingShieldsAbsorbFirstThenPassTheRest) {
  SoldierParts s = soldier("Soldier", {0, 0, 0}, 100.0f, 25.0f, true);
  s.root->setActive(true);
  s.health->Damage(10.0f);
  EXPECT_FLOAT_EQ(s.health->health, 100.0f);
  EXPECT_FLOAT_EQ(s.health->shields, 15.0f);
  s.health->Damage(30.0f);
  EXPECT_FLOAT_EQ(s.health->shields, 0.0f);
  // The remaining 15 points of shield absorb half of the 30, and the other 15 reach the health.
  EXPECT_FLOAT_EQ(s.health->health, 85.0f);
}

TEST_F(HealthScriptTest, ShieldsRegenerateFromFiveSecondsAfterTheLastHitUpToTheirStart) {
  SoldierParts s = soldier("Soldier", {0, 0, 0}, 1000.0f, 25.0f);
  s.root->setActive(true);
  s.health->Damage(25.0f);
  ASSERT_FLOAT_EQ(s.health->shields, 0.0f);
  seconds(4.9f);
  EXPECT_FLOAT_EQ(s.health->shields, 0.0f);
  seconds(1.1f);  // ~1 s of regeneration at 10 per second
  // The tolerance of 1.5 points equals 0.15 s of regeneration, so the exact frame on which it
  // starts does not matter.
  EXPECT_NEAR(s.health->shields, 10.0f, 1.5f);
  seconds(5.0f);
  // Five more seconds at 10 per second could add 50, so it is the starting value of 25 that ends
  // the climb.
  EXPECT_FLOAT_EQ(s.health->shields, 25.0f);
}

TEST_F(HealthScriptTest, HealthBarShowsTheShareLeftAndHidesThreeSecondsAfterAHit) {
  SoldierParts s = soldier("Soldier", {0, 0, 0}, 100.0f, 0.0f);
  GameObject* bar = create("HealthBar");
  bar->transform()->setParent(s.root->transform(), false);
  GameObject* fill = create("Fill");
  fill->transform()->setParent(bar->transform(), false);
  // Linked before the soldier wakes, because waking is what hides the bar.
  s.health->HealthObject = bar;
  s.health->HealthUI = fill->transform();
  s.root->setActive(true);
  EXPECT_FALSE(bar->activeSelf());
  s.health->Damage(25.0f);
  EXPECT_TRUE(bar->activeSelf());
  // 75 of the initial 100 points are left, shown as the x scale of the fill.
  EXPECT_FLOAT_EQ(fill->transform()->localScale().x, 0.75f);
  seconds(2.9f);
  EXPECT_TRUE(bar->activeSelf());
  seconds(0.2f);
  EXPECT_FALSE(bar->activeSelf());
}

TEST_F(HealthScriptTest, DeathTurnsTheBodyIntoARagdollOnceAndReportsOnlyOnce) {
  GameKeys::set(GameKeys::Mode, "Campaign");
  hud();
  SoldierParts s = soldier("Soldier", {0, 0, 0});
  s.root->setActive(true);
  s.health->Damage(500.0f);
  EXPECT_FALSE(s.health->enabled());
  EXPECT_FALSE(s.hips->getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_TRUE(s.hips->compareTag("Untagged"));
  // Damage called directly on the health script involves no head box, so the death counts as a
  // body shot.
  EXPECT_EQ(hud()->totalBodyShot, 1);
  s.health->Damage(500.0f);
  // Hits after death by both the direct and the limb route must leave the count at one.
  playerShot(s.head, 50.0f);
  EXPECT_EQ(hud()->totalBodyShot, 1);
}

TEST_F(HealthScriptTest, ExplosionReachingSeveralLimbsInOneFrameCostsOnce) {
  SoldierParts s = soldier("Soldier", {0, 0, 0}, 100.0f, 0.0f);
  s.root->setActive(true);
  s.hips->sendMessage(engine::Name("SingleHitBoxDamage"), engine::Value(30.0f));
  s.head->sendMessage(engine::Name("SingleHitBoxDamage"), engine::Value(30.0f));
  EXPECT_FLOAT_EQ(s.health->health, 70.0f) << "no multiplier, and the second limb counts nothing";
  // Passing frames lifts the once-per-frame guard, so the same 30 points count again: 70 - 30 =
  // 40.
  frames(2);
  s.head->sendMessage(engine::Name("SingleHitBoxDamage"), engine::Value(30.0f));
  EXPECT_FLOAT_EQ(s.health->health, 40.0f);
}

}  // namespace
}  // namespace skirmark::test
