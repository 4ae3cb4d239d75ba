// The shot's effects as the shipped player and soldiers carry them: muzzle flash and its light,
// the tracer streak, pooled spent cases, and the look of the impacts.
#include <gtest/gtest.h>

#include "Skirmark/GunScript.h"
#include "effects/CasingPool.h"
#include "effects/DamageFire.h"
#include "effects/MuzzleFlash.h"
#include "effects/ShellCasing.h"
#include "effects/Tracer.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Objects.h"
#include "platform/input/InputScript.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "player/camerarotate.h"
#include "player/machinegun.h"
#include "player/weaponselector.h"
#include "support/ContentFixture.h"

namespace effects::test {
namespace {

using namespace engine;

/// The shipped player on a floor, facing a wall 10 m ahead.
class WeaponEffectsTest : public engine::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The boxes are placed so that their faces fall on round numbers: the floor's top is at y =
    // -0.5 + 0.5 = 0 and the wall's near face at z = 10.5 - 0.5 = 10. The tests below rely on
    // both, so moving a box means changing their expected values.
    loadJson(R"({"objects": [
      {"template": "templates/player.json", "position": [0, 0, 0]},
      {"name": "Floor", "layer": 10, "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [60, 1, 60]}}]},
      {"name": "Wall", "position": [0, 2, 10.5], "components": [{"type": "BoxCollider", "fields": {"size": [40, 40, 1]}}]}]})");
    seconds(0.5f);
    auto* inventory = find("PlayerController")->getComponent<weaponselector>();
    ASSERT_NE(inventory, nullptr);
    inventory->SwitchWeapon(0);
    gun = inventory->Weapons.at(0)->gameObject()->getComponentInChildren<machinegun>();
    ASSERT_NE(gun, nullptr);
    auto* clips = gun->getComponent<ClipPlayer>();
    frames(1);
    // Waits for the gun's clip to end before any test fires. The limit of 1000 frames keeps a
    // looping clip from hanging the run, and a gun without a ClipPlayer skips the wait.
    for (int i = 0; i < 1000 && clips && clips->isPlaying(); ++i) frames(1);  // the gun is drawn
    flash = gun->gameObject()->getComponentInChildren<MuzzleFlash>(true);
    ASSERT_NE(flash, nullptr);
  }
  /// Lights the renderer would be handed this frame.
  int lightsInFrame() {
    FrameDesc frame;
    RenderModule::current().buildFrame(frame);
    return static_cast<int>(frame.lights.size());
  }
  /// Holds the trigger for one shot.
  void shootOnce() {
    // The input must be held while the frame runs and released after it, since a release before
    // frames(1) would leave no frame in which the trigger is down.
    InputScript::hold("Fire1");
    frames(1);
    InputScript::release("Fire1");
  }

  machinegun* gun = nullptr;
  MuzzleFlash* flash = nullptr;
};

TEST_F(WeaponEffectsTest, AShotFlashesTexturedQuadsWithALightThatIsGoneAFewFramesLater) {
  // The count is taken before the shot because the scene may have lights of its own, so only the
  // difference belongs to the flash.
  const int lightsBefore = lightsInFrame();
  EXPECT_FALSE(flash->showing());
  shootOnce();
  ASSERT_TRUE(flash->showing());
  auto* light = flash->gameObject()->getComponentInChildren<Light>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->type, LightKind::Point);
  EXPECT_EQ(lightsInFrame(), lightsBefore + 1);
  // Crossed quads of the flash pictures, drawn by the weapon camera only.
  int quads = 0;
  for (MeshRenderer* q : flash->gameObject()->getComponentsInChildren<MeshRenderer>()) {
    ++quads;
    EXPECT_EQ(q->mesh, MeshKind::Quad);
    ASSERT_NE(q->sharedMaterial(), nullptr);
    EXPECT_EQ(q->sharedMaterial()->shader(), ShaderKind::Additive);
    EXPECT_FALSE(q->sharedMaterial()->desc().texture.empty());
    EXPECT_EQ(q->gameObject()->layer(), 11);
  }
  EXPECT_GE(quads, 4);

  // One frame more than the longest the flash may last, whatever framesMax is set to.
  frames(flash->framesMax + 1);
  EXPECT_FALSE(flash->showing());
  EXPECT_EQ(lightsInFrame(), lightsBefore);
}

TEST_F(WeaponEffectsTest, TheTracerStreaksFromTheMuzzleToTheHitAndThenGoes) {
  shootOnce();
  auto tracers = world().findObjectsOfType<Tracer>();
  ASSERT_EQ(tracers.size(), 1u);
  // The tracer is destroyed during the loop. The Ref turns false when that happens, while a plain
  // pointer would dangle.
  Ref<Tracer> tracer(tracers.front());
  auto* line = tracer->getComponent<LineRenderer>();
  // The hit point has to be read before more frames run, because the streak's end moves along the
  // line of fire from then on.
  const Vec3 hit = line->getPosition(1);
  EXPECT_NEAR(hit.z, 10.0f, 1e-3f);
  bool reachedTheWall = false;
  for (int i = 0; i < 60 && tracer; ++i) {
    frames(1);
    // The tracer is tested first because line belongs to the same object and may not be touched
    // once that is gone.
    if (!tracer || line->positionCount() < 2) break;
    // A short segment on the line of fire, never past the hit.
    EXPECT_LE(glm::distance(line->getPosition(0), line->getPosition(1)), tracer->length + 1e-3f);
    EXPECT_LE(line->getPosition(1).z, hit.z + 1e-3f);
    reachedTheWall |= glm::distance(line->getPosition(1), hit) < 1e-3f;
  }
  EXPECT_TRUE(reachedTheWall);
  frames(1);
  EXPECT_FALSE(tracer);
}

TEST_F(WeaponEffectsTest, SpentCasesComeFromOneBoundedPoolAndLieOnTheFloorBeforeTheyGo) {
  InputScript::hold("Fire1");
  seconds(2.0f);
  InputScript::release("Fire1");
  seconds(1.5f);
  CasingPool* pool = findObjectOfType<CasingPool>();
  ASSERT_NE(pool, nullptr);
  EXPECT_GT(pool->size(), 3);
  EXPECT_LE(pool->size(), pool->capacity);
  auto cases = findObjectsOfType<ShellCasing>(true);
  // Inactive cases are included in the search, so this also shows that no case exists outside the
  // pool.
  EXPECT_EQ(static_cast<int>(cases.size()), pool->size());
  float sideways = 0.0f;
  for (ShellCasing* c : cases) {
    ASSERT_TRUE(c->inUse());
    EXPECT_TRUE(c->resting());
    EXPECT_NEAR(c->transform()->position().y, 0.0f, 0.05f);
    // Builds the mean x of all cases. The player stands at x = 0, so a mean above 0.5 means they
    // were thrown right, even if single ones bounced back.
    sideways += c->transform()->position().x / static_cast<float>(cases.size());
  }
  EXPECT_GT(sideways, 0.5f);  // thrown out to the right

  // More shots than the pool holds: the oldest cases fly again, none are added.
  gun->currentammo = gun->clipSize;
  InputScript::hold("Fire1");
  seconds(4.0f);
  InputScript::release("Fire1");
  EXPECT_LE(static_cast<int>(findObjectsOfType<ShellCasing>(true).size()), pool->capacity);

  seconds(6.0f);
  for (ShellCasing* c : findObjectsOfType<ShellCasing>(true)) EXPECT_FALSE(c->inUse());
}

// From the hip and aimed down the sights (where the gun's own narrow view would blow a case
// up), a case leaving the port is never drawn near the lens.
TEST_F(WeaponEffectsTest, SpentCasesNeverShowCloseToTheCamera) {
  int seenNear = 0, flights = 0;
  for (bool aimed : {false, true}) {
    if (aimed) InputScript::hold("Aim");
    seconds(1.0f);
    InputScript::hold("Fire1");
    for (int f = 0; f < 60; ++f) {
      frames(1);
      const Transform* eye = Camera::main()->transform();
      for (ShellCasing* c : findObjectsOfType<ShellCasing>()) {
        if (c->resting()) continue;
        // Counts frames of flight, not cases: one case in the air for ten frames adds ten.
        ++flights;
        const Vec3 to = c->transform()->position() - eye->position();
        // A case too near the lens is hidden by a scale of zero while it keeps flying, so being
        // close is allowed as long as nothing is drawn.
        const bool drawn = c->transform()->localScale().x > 0.0f;
        if (drawn && glm::length(to) < 1.2f) ++seenNear;
        if (drawn) {
          EXPECT_EQ(c->gameObject()->layer(), 16) << "drawn by the main camera, not the gun's";
        }
      }
    }
    InputScript::release("Fire1");
    InputScript::release("Aim");
    // Gives the cases of this pass time to land before the aimed pass begins.
    seconds(3.0f);
  }
  // Without this the test would pass when no case was ever thrown.
  EXPECT_GT(flights, 20);
  EXPECT_EQ(seenNear, 0);
}

TEST_F(WeaponEffectsTest, SurfaceImpactsPuffTexturedParticles) {
  find("PitchCamera")->getComponent<camerarotate>()->rotationY = 0.0f;
  shootOnce();
  frames(2);
  FrameDesc frame;
  RenderModule::current().buildFrame(frame);
  int puffs = 0;
  // The wall's face is at z = 10, so the limit of 9 keeps impact puffs and leaves out smoke at the
  // muzzle near the origin.
  for (const Billboard& b : frame.billboards) puffs += b.texture != 0 && b.position.z > 9.0f;
  EXPECT_GT(puffs, 0);
}

// These two suites start from an empty scene, without the player, floor and wall set up above.
class SoldierFlashTest : public engine::test::ContentFixture {};
class BarrelFireTest : public engine::test::ContentFixture {};

TEST_F(BarrelFireTest, AHoledBarrelBurnsUntilItBlows) {
  GameObject* barrel = instantiate(engine().assets().templateRoot("templates/explosive_barrel.json"));
  ASSERT_NE(barrel, nullptr);
  auto* fire = barrel->getComponent<DamageFire>();
  ASSERT_NE(fire, nullptr);
  frames(1);
  EXPECT_FALSE(fire->burning());
  // The first hit of 30 only sets the barrel alight. The further 100 below destroys it.
  barrel->sendMessageUpwards(Name("Damage"), 30.0f);
  frames(10);
  ASSERT_TRUE(fire->burning());
  EXPECT_TRUE(barrel->getComponentInChildren<Light>());
  EXPECT_GT(barrel->getComponentInChildren<ParticleSystem>()->particleCount(), 0);
  // After the blast barrel and fire point at destroyed objects, so only this Ref may be asked
  // whether the barrel is still there.
  Ref<GameObject> alive(barrel);
  barrel->sendMessageUpwards(Name("Damage"), 100.0f);
  frames(2);
  EXPECT_FALSE(alive);
  EXPECT_NE(find("Explosion(Clone)"), nullptr);
}

TEST_F(SoldierFlashTest, EverySoldierShotFlashesAtItsMuzzle) {
  for (const char* type : {"soldier_A", "soldier_D", "sniper_A", "tdm_ally"}) {
    SCOPED_TRACE(type);
    GameObject* soldier = instantiate(engine().assets().templateRoot(std::string("templates/soldiers/") + type + ".json"));
    ASSERT_NE(soldier, nullptr);
    auto* gunScript = soldier->getComponentInChildren<Skirmark::GunScript>(true);
    ASSERT_NE(gunScript, nullptr);
    ASSERT_TRUE(gunScript->flash);
    // The flash has to hang below the muzzle to follow the gun as the soldier moves.
    EXPECT_TRUE(gunScript->flash->transform()->isChildOf(gunScript->muzzle.get()));
    soldier->setActive(true);
    frames(1);
    // Aims at a point 20 ahead and 1 up from the soldier's feet. The flash is checked before
    // another frame runs, so it must show at once.
    gunScript->fireOnce(soldier->transform()->position() + Vec3(0, 1, 20));
    EXPECT_TRUE(gunScript->flash->showing());
    frames(gunScript->flash->framesMax + 1);
    EXPECT_FALSE(gunScript->flash->showing());
    destroy(soldier);
    // Lets a frame pass after the destroy so that the next soldier starts without this one.
    frames(1);
  }
}

}  // namespace
}  // namespace effects::test
