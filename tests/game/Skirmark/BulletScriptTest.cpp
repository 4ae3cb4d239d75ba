// Soldier bullets: flight within one frame's path, lifetime, friendly tags, and the player hit
// that costs twice the damage and points the damage arrow.
#include "SoldierFixture.h"
#include "Skirmark/BulletScript.h"
#include "platform/core/Objects.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/MeshRenderer.h"
#include "player/playercontroller.h"

namespace skirmark::test {
namespace {

/// Counts the "Damage" messages an object receives.
class DamageLog : public engine::Component {
 public:
  // Sum and count are kept apart so that one hit of 32 can be told from two of 16.
  float total = 0.0f;
  int hits = 0;
  void Damage(float d) {
    total += d;
    ++hits;
  }
  // Binds the message name to the method, so that "Damage" messages sent to the object reach this
  // log.
  static void reflect(engine::TypeBuilder<DamageLog>& t) { t.message("Damage", &DamageLog::Damage); }
};

class BulletScriptTest : public SoldierFixture {
 protected:
  void SetUp() override {
    SoldierFixture::SetUp();
    // The static direction is shared by every bullet and outlives a test, so a hit in an earlier
    // test could otherwise satisfy or break the checks on it here.
    Skirmark::BulletScript::dir.reset();
    bulletTemplate_ = createDetached("Bullet");
    // The template stays off so that its clones start off too, which lets fire() set fields before
    // the bullet wakes.
    bulletTemplate_->setActive(false);
    bulletTemplate_->addComponent<Skirmark::BulletScript>();
    bulletTemplate_->addComponent<engine::MeshRenderer>();
  }

  /// A bullet flying along +z from `at`; `prepare` sees it before its first flight step.
  Skirmark::BulletScript* fire(const Vec3& at, std::function<void(Skirmark::BulletScript&)> prepare = {}) {
    GameObject* b = engine::instantiate(bulletTemplate_, at, engine::Quat(1, 0, 0, 0));
    auto* script = b->getComponent<Skirmark::BulletScript>();
    if (prepare) prepare(*script);
    b->setActive(true);
    return script;
  }

  // Builds a wall 0.5 thick centred on `at`, so its near face lies 0.25 closer to the shooter.
  // Each call replaces log_, so the checks read the latest target only.
  GameObject* target(const std::string& name, const Vec3& at, const std::string& tag = "Untagged") {
    GameObject* g = wall(name, at, {4, 4, 0.5f});
    g->setTag(tag);
    log_ = g->addComponent<DamageLog>();
    return g;
  }

  GameObject* bulletTemplate_ = nullptr;
  DamageLog* log_ = nullptr;
};

TEST_F(BulletScriptTest, HitsAWallWithinOneFramesPathAndStopsThere) {
  target("Wall", {0, 0, 30});
  frames(1);
  // Activating the bullet already flies its first step: the position below is read with no frame
  // in between.
  Skirmark::BulletScript* b = fire({0, 0, 0});
  // 1000 units per second at 60 frames per second tests about 16.7 units a frame.
  EXPECT_EQ(log_->hits, 0);
  EXPECT_NEAR(b->transform()->position().z, 1000.0f / 60.0f, 0.1f);
  // The second step runs from about 16.7 to 33.3 and so crosses the wall's near face at 30 - 0.25
  // = 29.75.
  frames(1);
  EXPECT_EQ(log_->hits, 1);
  EXPECT_FLOAT_EQ(log_->total, 16.0f);
  EXPECT_NEAR(b->transform()->position().z, 29.75f, 0.01f);
  EXPECT_FALSE(b->enabled());
  EXPECT_FALSE(b->getComponent<engine::MeshRenderer>()->enabled()) << "a spent bullet is not drawn where it struck";
  // Ten frames are about 0.17 s, so the spent bullet still exists here and must not strike again.
  frames(10);
  EXPECT_EQ(log_->hits, 1);
  seconds(1.0f);
  EXPECT_EQ(engine::find("Bullet"), nullptr) << "removed half a second after the hit";
}

TEST_F(BulletScriptTest, UnspentBulletRemovesItselfAfterThreeSeconds) {
  frames(1);
  // Nothing stands in its way and it covers only about 3 units, so its lifetime alone can end it.
  Skirmark::BulletScript* b = fire({0, 0, 0}, [](Skirmark::BulletScript& s) { s.speed = 1.0f; });
  // The reference turns false once the object is destroyed, where a raw pointer would dangle.
  engine::Ref<GameObject> bullet(b->gameObject());
  seconds(2.9f);
  EXPECT_TRUE(bullet);
  seconds(0.2f);
  EXPECT_FALSE(bullet);
}

TEST_F(BulletScriptTest, FriendlyTagStopsTheDamageButNotTheHit) {
  target("Ally", {0, 0, 10}, "HitBox");
  frames(1);
  Skirmark::BulletScript* b = fire({0, 0, 0}, [](Skirmark::BulletScript& s) { s.friendlyTag = "HitBox"; });
  // The ally's near face at 9.75 lies within the first 16.7-unit step.
  frames(2);
  EXPECT_EQ(log_->hits, 0);
  EXPECT_FALSE(Skirmark::BulletScript::dir);
  EXPECT_FALSE(b->enabled()) << "the bullet still stops at the friend";
}

TEST_F(BulletScriptTest, HardDifficultyTripleDamageOutsideZombieModeAfterTheFirstStep) {
  // At this distance the hit falls in the second step, because the first one ends near 16.7.
  target("Wall", {0, 0, 30});
  GameKeys::set(GameKeys::Difficulty, "Hard");
  GameKeys::set(GameKeys::Mode, "Campaign");
  frames(1);
  fire({0, 0, 0});
  frames(2);
  // The hard setting costs 3 points in total here, in place of the 16 of an unchanged bullet.
  EXPECT_FLOAT_EQ(log_->total, 3.0f);
  GameKeys::set(GameKeys::Mode, "Zombie");
  fire({0, 0, 0});
  frames(2);
  // The log keeps adding up, so the Zombie-mode bullet shows as 16 on top of the earlier 3. The
  // changed key reaches the new bullet without a restart.
  EXPECT_FLOAT_EQ(log_->total, 3.0f + 16.0f);
}

TEST_F(BulletScriptTest, HitOnThePlayersCapsuleCostsTwiceTheDamageAndPointsTheArrow) {
  InGameProperties* arrow = hud();
  GameObject* player = create("PlayerController");
  player->setTag("Player");
  player->setActive(false);
  // The root at y -1 plus the capsule's centre at 1 puts the capsule's middle at y 0, right on the
  // bullet's path.
  player->transform()->setPosition({0, -1, 10});
  auto* capsule = player->addComponent<engine::CharacterController>();
  capsule->center = {0, 1, 0};
  auto* pc = player->addComponent<playercontroller>();
  player->setActive(true);
  frames(2);
  const float before = pc->hitpoints;
  Skirmark::BulletScript* b = fire({0, 0, 0});
  frames(1);
  // The default 16 is doubled for the player: 2 * 16 = 32.
  EXPECT_FLOAT_EQ(before - pc->hitpoints, 32.0f);
  // The static direction and the arrow both refer to the bullet's own transform, which still
  // exists because a spent bullet stays for half a second.
  EXPECT_EQ(Skirmark::BulletScript::dir.get(), b->transform());
  EXPECT_EQ(arrow->otherTransform.get(), b->transform());
}

}  // namespace
}  // namespace skirmark::test

// The type sits in an unnamed namespace, so this registration has to be in the same source file.
GF_REGISTER_COMPONENT(skirmark::test::DamageLog, "Test.DamageLog");
