// The soldier's mind: sight with a view cone and a reaction time, awareness from being shot,
// burst fire with reloads, cover behind level geometry, and the logged state switches.
#include "SoldierFixture.h"
#include "Skirmark/BulletScript.h"
#include "Skirmark/CoverFinder.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace skirmark::test {
namespace {

/// Counts the "Damage" messages its object receives.
class HitCounter : public engine::Component {
 public:
  int hits = 0;
  void Damage(float) { ++hits; }
  static void reflect(engine::TypeBuilder<HitCounter>& t) { t.message("Damage", &HitCounter::Damage); }
};

class SoldierAITest : public SoldierFixture {
 protected:
  void SetUp() override {
    SoldierFixture::SetUp();
    // Its top face lies at y 0, the height at which soldiers and player are placed.
    wall("Ground", {0, -0.5f, 0}, {200, 1, 200});
    bullet_ = createDetached("Bullet");
    bullet_->setActive(false);
    // At 60 frames per second this is 5 units a frame, which sets how long the tests wait for a
    // shot to land.
    bullet_->addComponent<Skirmark::BulletScript>()->speed = 300.0f;
  }

  GameObject* player(const Vec3& at) { return makePlayer(create("PlayerController"), at); }

  /// A fighting soldier at `at` looking along +z.
  SoldierParts fighter(const Vec3& at, float reaction) {
    // The soldier is returned switched off, so a test can still tune the gun before it wakes.
    SoldierParts s = soldier("Soldier", at, 100.0f, 25.0f);
    auto* target = s.root->addComponent<Skirmark::TargetScript>();
    target->reactionTime = reaction;
    GameObject* gunObject = create("Gun");
    gunObject->transform()->setParent(s.root->transform(), false);
    gunObject->transform()->setLocalPosition({0.2f, 1.4f, 0.4f});
    gun = gunObject->addComponent<Skirmark::GunScript>();
    gun->bulletTemplate = bullet_;
    gun->accuracy = 1.0f;
    mind = s.root->addComponent<Skirmark::BaseScript>();
    // Through these links a hit can make the soldier aware and a death can stop its mind. Both
    // effects are tested below.
    s.health->myTargetScript = target;
    s.health->myAIBaseScript = mind;
    // The local variable hides the member of the same name, so the member needs `this->`.
    this->target = target;
    return s;
  }

  GameObject* bullet_ = nullptr;
  // These refer to the soldier built last; a second call to fighter() would replace them.
  Skirmark::GunScript* gun = nullptr;
  Skirmark::BaseScript* mind = nullptr;
  Skirmark::TargetScript* target = nullptr;
};

TEST_F(SoldierAITest, SeesThePlayerInItsConeOnlyAfterItsReactionTimeThenFiresBursts) {
  player({0, 0, 20});
  SoldierParts s = fighter({0, 0, 0}, 1.0f);
  // Opened before the soldier wakes, so that no early state switch is missed.
  engine::test::LogCapture log(engine());
  s.root->setActive(true);
  // Still short of the reaction time of 1 s: the player is in view, but the soldier must not act
  // on it yet.
  seconds(0.8f);
  EXPECT_TRUE(target->canSeeTarget());
  EXPECT_FALSE(target->aware());
  EXPECT_EQ(gun->shotsFired(), 0);
  // About 4.3 s have passed in all, which leaves some 3.3 s after the reaction time for more than
  // one burst of fire.
  seconds(3.5f);
  EXPECT_TRUE(target->aware());
  EXPECT_EQ(mind->state(), Skirmark::SoldierState::Engage);
  EXPECT_GT(gun->shotsFired(), 3);
  EXPECT_TRUE(log.contains("-> Engage (target spotted)"));
}

TEST_F(SoldierAITest, PlayerBehindAWallOrBehindItsBackIsNotSeenUntilItIsShot) {
  player({0, 0, -20});  // behind the soldier's back
  SoldierParts s = fighter({0, 0, 0}, 0.5f);
  s.root->setActive(true);
  seconds(2.0f);
  EXPECT_FALSE(target->canSeeTarget());
  EXPECT_FALSE(target->aware());
  // A light hit that leaves the soldier alive. Awareness is checked with no frame in between, so
  // it has to come from the hit itself.
  s.health->Damage(5.0f);
  EXPECT_TRUE(target->aware()) << "being shot skips the reaction";
  seconds(1.0f);
  EXPECT_TRUE(target->canSeeTarget()) << "an aware soldier turns and tracks all round";
}

TEST_F(SoldierAITest, WallBetweenSoldierAndPlayerBlocksSight) {
  player({0, 0, 20});
  // The wall spans heights 0 to 3 and stands halfway between the two, across the whole line of
  // sight.
  wall("Wall", {0, 1.5f, 10}, {10, 3, 0.5f});
  SoldierParts s = fighter({0, 0, 0}, 0.2f);
  s.root->setActive(true);
  // Ten times the reaction time, so the missing awareness cannot be just a late reaction.
  seconds(2.0f);
  EXPECT_FALSE(target->canSeeTarget());
  EXPECT_FALSE(target->aware());
  EXPECT_EQ(gun->shotsFired(), 0);
}

TEST_F(SoldierAITest, GunEmptiesItsMagazineInBurstsThenReloads) {
  player({0, 0, 15});
  SoldierParts s = fighter({0, 0, 0}, 0.1f);
  gun->magazine = 6;
  // Equal bounds fix the burst at three shots, so six rounds make exactly two bursts with one
  // pause of 0.5 s between them.
  gun->burstMin = gun->burstMax = 3;
  gun->burstPause = 0.5f;
  gun->reloadTime = 2.0f;
  s.root->setActive(true);
  // This has to end after the second burst but before the 2 s reload is over.
  seconds(2.5f);
  EXPECT_EQ(gun->shotsFired(), 6);
  EXPECT_TRUE(gun->reloading());
  seconds(3.0f);
  EXPECT_GT(gun->shotsFired(), 6);
}

TEST_F(SoldierAITest, AccurateShotsHitThePlayerAndWildOnesMissIt) {
  GameObject* p = player({0, 0, 15});
  auto* hitsTaken = p->addComponent<HitCounter>();
  SoldierParts s = fighter({0, 0, 0}, 0.1f);
  // Enough rounds for both series of 20 shots without a reload.
  gun->magazine = 40;
  s.root->setActive(true);
  // Two frames wake the soldier but stay well below its reaction time of 0.1 s, or six frames, so
  // the gun has not fired on its own yet.
  frames(2);
  gun->setEnabled(false);  // only the shots fired below
  for (float accuracy : {1.0f, 0.0f}) {
    gun->accuracy = accuracy;
    hitsTaken->hits = 0;
    for (int i = 0; i < 20; ++i) gun->fireOnce(target->aimPoint());
    // The player stands 15 units away and a bullet flies 5 units a frame, so three frames bring
    // each shot to its end before the count is read.
    frames(3);
    EXPECT_EQ(hitsTaken->hits, accuracy > 0.5f ? 20 : 0) << "accuracy " << accuracy;
  }
}

TEST_F(SoldierAITest, CoverSpotHidesACrouchedSoldierFromTheThreat) {
  // The crate covers x 2 to 6 and z 5.7 to 6.3, and is only 1.2 high.
  wall("Crate", {4, 0.6f, 6}, {4, 1.2f, 0.6f});
  frames(1);
  Skirmark::CoverQuery q;
  q.from = {0, 0, 0};
  // The threat looks from 1.6, above the crate's top, so the crate hides only what is low and near
  // behind it. That is why the check below uses the crouched eye height.
  q.threat = {4, 1.6f, 30};
  q.radius = 8.0f;
  q.samples = 36;
  auto spot = Skirmark::findCover(q);
  ASSERT_TRUE(spot.has_value());
  // A true result means that something blocks the line from the crouched eye to the threat.
  EXPECT_TRUE(engine::Physics::linecast(*spot + Vec3(0, q.crouchEye, 0), q.threat, q.blockMask, false));
  EXPECT_LT(spot->z, 6.0f) << "behind the crate, not in front of it";

  q.threat = {-40, 1.6f, -30};  // nothing stands between this threat and any spot
  // Without a hidden spot the search returns nothing rather than the least bad place.
  EXPECT_FALSE(Skirmark::findCover(q).has_value());
}

TEST_F(SoldierAITest, DeadSoldierStopsFightingForGood) {
  player({0, 0, 15});
  SoldierParts s = fighter({0, 0, 0}, 0.1f);
  s.root->setActive(true);
  seconds(1.5f);
  s.health->Damage(1000.0f);
  // Read right after the death, so that a single later shot would show.
  const int shots = gun->shotsFired();
  EXPECT_EQ(mind->state(), Skirmark::SoldierState::Dead);
  // Requests to stagger and to dodge may still arrive after death, and neither may bring the
  // soldier back into the fight.
  mind->StaggerAgent();
  mind->CheckToSeeIfWeShouldDodge();
  seconds(2.0f);
  EXPECT_EQ(mind->state(), Skirmark::SoldierState::Dead);
  EXPECT_EQ(gun->shotsFired(), shots);
}

}  // namespace
}  // namespace skirmark::test

GF_REGISTER_COMPONENT(skirmark::test::HitCounter, "Test.HitCounter");
