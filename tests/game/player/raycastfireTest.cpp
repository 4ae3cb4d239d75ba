// The player's hit-scan shot: what a ray finds, what it leaves behind and whom it damages.
#include <gtest/gtest.h>

#include <cmath>

#include "game_flow/InGameProperties.h"
#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/store/Prefs.h"
#include "player/explosive.h"
#include "player/raycastfire.h"
#include "support/ContentFixture.h"

namespace {
using namespace engine;

/// Records every "Damage" message it receives.
class DamageLog : public Component {
 public:
  std::vector<float> received;
  void Damage(float d) { received.push_back(d); }
  static void reflect(TypeBuilder<DamageLog>& t) { t.message("Damage", &DamageLog::Damage); }
};

/// A soldier's hit box as the shot sees it.
class FakeHitBox : public Component, public PlayerShotReceiver {
 public:
  // Filled through the PlayerShotReceiver interface, not by message, so a test can tell the two
  // damage routes apart.
  std::vector<float> taken;
  void DamageByPlayer(float d) override { taken.push_back(d); }
};

// The firer stays at the origin looking along +z, and targets are placed on that axis. Shots take
// effect inside the call, so many checks follow fire() without running a frame.
class RaycastFireTest : public engine::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    GameObject* firerObject = create("RayFirer");
    firer = firerObject->addComponent<raycastfire>();
    firer->linetemplate = engine().assets().templateRoot("templates/weapons/tracer.json");
    firer->impactnormal = impact("untagged");
    firer->impactDirt = impact("dirt");
    firer->impactwood = impact("wood");
    firer->impactmetal = impact("metal");
    firer->impactblood = impact("blood");
    firer->impactmelee = impact("melee");
    firer->ZombieBlood = impact("zombie_blood");
    GameObject* muzzle = create("Muzzle");
    // Off the forward axis on purpose: a tracer that starts here can be told from one that starts
    // at the ray's origin.
    muzzle->transform()->setPosition({0.2f, -0.2f, 0.5f});
    firer->currentmuzzle = muzzle->transform();
    hud = create("HUD")->addComponent<InGameProperties>();
  }

  GameObject* impact(const std::string& name) {
    return engine().assets().templateRoot("templates/impacts/" + name + ".json");
  }

  /// A box across the forward axis, `distance` in front of the firer.
  GameObject* wall(const std::string& name, float distance, const std::string& tag = "Untagged") {
    // The box stays inactive until its tag, position and size are set, so activation sees it
    // finished.
    GameObject* go = create(name);
    go->setActive(false);
    go->setTag(tag);
    // The box is 1 deep, so half of that is added to put its near face at the distance asked for.
    // A distance of 10 gives a centre at 10.5 and faces at 10 and 11.
    go->transform()->setPosition({0, 0, distance + 0.5f});
    go->addComponent<BoxCollider>()->size = {6, 6, 1};
    go->setActive(true);
    return go;
  }

  int tracers() { return static_cast<int>(world().findObjectsOfType<LineRenderer>().size()); }
  int childrenNamed(GameObject* parent, const std::string& name) {
    int n = 0;
    // Adds 1 for each direct child whose whole name matches, with the suffix that instantiated
    // copies carry. Deeper descendants are not counted.
    for (Transform* c : parent->transform()->children()) n += c->gameObject()->name() == name + "(Clone)";
    return n;
  }

  raycastfire* firer = nullptr;
  InGameProperties* hud = nullptr;
};

TEST_F(RaycastFireTest, OpenSkyOrATargetBeyondRangeLeavesNothing) {
  // Counting every object in the world catches any leftover, be it a tracer, a mark or something
  // else.
  const size_t before = world().objectCount();
  firer->fire();
  EXPECT_EQ(world().objectCount(), before);

  wall("Far", 20.0f);
  firer->range = 10.0f;
  // Taken again because the wall itself raised the count.
  const size_t withWall = world().objectCount();
  firer->fire();
  EXPECT_EQ(world().objectCount(), withWall);
  EXPECT_EQ(tracers(), 0);
}

TEST_F(RaycastFireTest, ZeroSpreadSendsEveryRayOfOneCallAlongTheForwardAxis) {
  GameObject* target = wall("Wall", 10.0f);
  firer->inaccuracy = 0.0f;
  firer->projectilecount = 5;
  firer->fire();
  auto lines = world().findObjectsOfType<LineRenderer>();
  ASSERT_EQ(lines.size(), 5u);
  for (LineRenderer* l : lines) {
    EXPECT_NEAR(glm::distance(l->getPosition(0), Vec3(0.2f, -0.2f, 0.5f)), 0.0f, 1e-5f);
    // The tracer ends where the ray from the firer hit, on the axis at the wall's near face,
    // although it starts at the offset muzzle.
    EXPECT_NEAR(glm::distance(l->getPosition(1), Vec3(0, 0, 10)), 0.0f, 1e-3f);
  }
  EXPECT_EQ(childrenNamed(target, "ImpactUntagged"), 5);

  firer->projectilecount = 0;
  firer->fire();
  // The five earlier tracers are still there because no frame has run since, so an unchanged count
  // means that zero projectiles added none.
  EXPECT_EQ(world().findObjectsOfType<LineRenderer>().size(), 5u);
}

TEST_F(RaycastFireTest, SurfaceTagsPickTheirImpactAndTakeNoDamage) {
  struct Case {
    const char* tag;
    const char* impact;
  };
  const Case cases[] = {{"Untagged", "ImpactUntagged"}, {"Dirt", "ImpactDirt"}, {"Wood", "ImpactWood"}, {"Metal", "ImpactMetal"}};
  float distance = 5.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    GameObject* target = wall(c.tag, distance, c.tag);
    auto* log = target->addComponent<DamageLog>();
    frames(1);
    firer->inaccuracy = 0.0f;
    firer->fire();
    ASSERT_EQ(childrenNamed(target, c.impact), 1);
    EXPECT_TRUE(log->received.empty());
    // Out of the way before the next case, whose wall stands 2 units farther back and would
    // otherwise be hidden behind this one.
    target->setActive(false);
    distance += 2.0f;
  }
}

TEST_F(RaycastFireTest, ImpactsFaceTheSurfaceAndMetalSparksFaceTheShooter) {
  GameObject* plain = wall("Plain", 5.0f);
  firer->inaccuracy = 0.0f;
  firer->fire();
  Transform* mark = plain->transform()->child(0);
  ASSERT_NE(mark, nullptr);
  // The wall's near face looks back along -z, and the mark's up axis must match that normal.
  EXPECT_NEAR(glm::distance(mark->up(), Vec3(0, 0, -1)), 0.0f, 1e-3f);
  plain->setActive(false);

  GameObject* metal = wall("Metal", 8.0f, "Metal");
  frames(1);
  firer->fire();
  Transform* effect = metal->transform()->child(0);
  ASSERT_NE(effect, nullptr);
  Transform* sparks = effect->find("Sparks");
  ASSERT_NE(sparks, nullptr);
  // From the hit point at (0, 0, 8) back to the muzzle this is about (0.027, -0.027, -0.999). That
  // is some 0.038 away from the wall's normal, well over the tolerance, so an effect aligned to
  // the surface would fail.
  const Vec3 towardsMuzzle = glm::normalize(Vec3(0.2f, -0.2f, 0.5f) - Vec3(0, 0, 8));
  EXPECT_NEAR(glm::distance(effect->up(), towardsMuzzle), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(sparks->forward(), towardsMuzzle), 0.0f, 1e-3f);
}

TEST_F(RaycastFireTest, HeadColliderClearsTheBodyShotFlagAndOtherCollidersSetIt) {
  struct Case {
    const char* collider;
    bool bodyShot;
  };
  for (const Case& c : {Case{"mixamorig:Head", false}, Case{"mixamorig:Spine", true}}) {
    SCOPED_TRACE(c.collider);
    GameObject* soldier = create("Soldier");
    auto* soldierLog = soldier->addComponent<DamageLog>();
    GameObject* box = wall(c.collider, 6.0f, "HitBox");
    // The log sits on the parent and the receiver on the box, so the checks below cover both the
    // soldier and the part that was hit.
    box->transform()->setParent(soldier->transform());
    auto* hitBox = box->addComponent<FakeHitBox>();
    frames(1);
    // Starts at the opposite of the expected value, so the check passes only if the shot writes
    // the flag.
    hud->isbodyShot = !c.bodyShot;
    firer->inaccuracy = 0.0f;
    firer->damage = 35.0f;
    firer->fire();
    EXPECT_EQ(hud->isbodyShot, c.bodyShot);
    // Comparing whole vectors also proves that each route delivered the damage exactly once.
    EXPECT_EQ(soldierLog->received, std::vector<float>{35.0f});
    EXPECT_EQ(hitBox->taken, std::vector<float>{35.0f});
    EXPECT_EQ(childrenNamed(box, "ImpactBlood"), 1);
    soldier->setActive(false);
  }
}

TEST_F(RaycastFireTest, ExplosiveTakesEachBulletTwiceAndGoesOffAtZero) {
  struct Case {
    float damage;
    bool explodes;
  };
  for (const Case& c : {Case{30.0f, false}, Case{50.0f, true}}) {
    SCOPED_TRACE(c.damage);
    auto roots = loadJson(R"({"objects": [{"name": "Barrel", "template": "templates/explosive_barrel.json",
                                           "position": [0, 0, 5]}]})");
    // The reference reads null once the barrel is destroyed, which the checks after the next frame
    // rely on.
    Ref<GameObject> barrel(roots.at(0));
    frames(1);
    firer->inaccuracy = 0.0f;
    firer->damage = c.damage;
    firer->fire();
    // From 100 hit points, a 30 damage bullet leaves 40 and a 50 damage bullet leaves exactly 0.
    // The barrel is read before a frame runs, while it can still be reached even in the exploding
    // case.
    EXPECT_FLOAT_EQ(barrel->getComponent<explosive>()->hitpoints, 100.0f - 2.0f * c.damage);
    frames(1);
    EXPECT_EQ(barrel.get() == nullptr, c.explodes);
    EXPECT_EQ(find("Explosion(Clone)") != nullptr, c.explodes);
    // A barrel that survived would stand in front of the next case's barrel at the same spot.
    if (barrel) barrel->setActive(false);
  }
}

TEST_F(RaycastFireTest, FistsDealFiftyWithinThreeUnitsWhateverTheWeaponWrote) {
  // Values far from the fists' own, so a punch that used any weapon damage or range would show in
  // the checks.
  firer->damage = 999.0f;
  firer->range = 100.0f;
  firer->force = 1e6f;
  GameObject* target = wall("Dummy", 2.5f, "flesh");
  auto* log = target->addComponent<DamageLog>();
  frames(1);
  firer->fireMelee();
  EXPECT_EQ(log->received, std::vector<float>{50.0f});
  EXPECT_EQ(childrenNamed(target, "ImpactBlood"), 1);
  EXPECT_EQ(tracers(), 0);

  // The centre at 4.5 puts the near face at 4, beyond the fists' 3 units but well inside the
  // weapon's range of 100. The log must therefore stay at its single entry.
  target->transform()->setPosition({0, 0, 4.5f});
  frames(2);
  firer->fireMelee();
  EXPECT_EQ(log->received.size(), 1u);
}

TEST_F(RaycastFireTest, PushesAHitBodyAlongTheUnspreadForwardAxis) {
  GameObject* crate = wall("Crate", 5.0f);
  auto* body = crate->addComponent<Rigidbody>();
  // With gravity on, the body would gain downward speed and spoil the check on v.y.
  body->setUseGravity(false);
  frames(1);
  // A wide spread: a push along the spread ray would tip the body sideways or up by up to 0.3
  // of its forward speed.
  firer->inaccuracy = 0.3f;
  firer->force = 100.0f;
  for (int shot = 0; shot < 5; ++shot) firer->fire();
  frames(2);
  const Vec3 v = body->velocity();
  EXPECT_GT(v.z, 0.5f);
  // The limit is relative to the forward speed, so it holds whatever the mass and force make of
  // that speed.
  EXPECT_LT(std::abs(v.x), 0.01f * v.z) << "no sideways share";
  EXPECT_LT(std::abs(v.y), 0.01f * v.z) << "no upward share";
}

TEST_F(RaycastFireTest, ZombieModeWithVibrationOnBuzzesOnEveryHit) {
  wall("Wall", 5.0f);
  frames(1);
  firer->fire();
  // This shot hits too, which shows that a hit alone does not vibrate.
  EXPECT_EQ(engine().application().vibrations, 0);
  // Set between two shots of the same firer with no frame run, so the second shot has to pick the
  // settings up by itself.
  Prefs::setString("Mode", "Zombie");
  Prefs::setInt("Vibration", 1);
  firer->fire();
  EXPECT_EQ(engine().application().vibrations, 1);
}

}  // namespace

GF_REGISTER_COMPONENT(DamageLog, "test.DamageLog");
GF_REGISTER_COMPONENT(FakeHitBox, "test.FakeHitBox");
