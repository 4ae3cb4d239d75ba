// The bolt rifle as it ships, on the sniper perch of CityArea: bolt timing, reloads, the scope
// slider and the auto-shoot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Skirmark/HealthScript.h"
#include "Skirmark/HitBox.h"
#include "Skirmark/SoldierSenses.h"
#include "autoplay/SteeringMath.h"
#include "game_flow/GameKeys.h"
#include "game_flow/LevelSelection.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Objects.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/ui/Slider.h"
#include "player/camerarotate.h"
#include "player/playerrotate.h"
#include "player/sniper.h"
#include "player/raycastfire.h"
#include "platform/physics/Physics.h"
#include "game_flow/LevelsControllerSniper.h"
#include "player/weaponselector.h"
#include "support/ShippedContentFixture.h"

namespace player::test {
namespace {

using namespace engine;

// Plays the shipped sniper level and takes the clip lengths from the rifle's own animations, so
// the timing checks follow the content instead of fixed numbers.
class SniperTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    // A failed ASSERT inside a helper only returns from that helper. The wrapper passes the
    // failure on and stops the set-up before the rifle is used.
    ASSERT_NO_FATAL_FAILURE(loadLevel("Sniper", "", 1));
    seconds(1.0f);  // the rifle is out and its ready clip has played
    rifle = findObjectOfType<sniper>();
    ASSERT_NE(rifle, nullptr);
    clips = rifle->getComponent<ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    fireLength = clips->length(rifle->fireAnim);
    boltLength = clips->length(rifle->ejectshellAnim);
    reloadLength = clips->length(rifle->reloadAnim);
    // A zero length would let the timing checks below pass without measuring anything.
    ASSERT_GT(fireLength, 0.0f);
    ASSERT_GT(boltLength, 0.0f);
    ASSERT_GT(reloadLength, 0.0f);
  }
  // A single frame of trigger, enough for one shot.
  void pull() {
    InputScript::hold("Fire1");
    frames(1);
    InputScript::release("Fire1");
  }
  /// Runs until the rifle can start its next shot; returns the seconds that took.
  float untilReady() {
    // Adds up the fixed frame time while the bolt or the reload is busy. It gives up after 2000
    // frames and then returns the time so far, so a stuck rifle shows as too long a wait.
    float waited = 0.0f;
    for (int i = 0; i < 2000 && (rifle->cycling() || rifle->reloading()); ++i) {
      frames(1);
      waited += engine().config().fixedFrameTime;
    }
    return waited;
  }

  sniper* rifle = nullptr;
  ClipPlayer* clips = nullptr;
  float fireLength = 0.0f, boltLength = 0.0f, reloadLength = 0.0f;
};

// Every target of every level stands where a player at the parapet sees its body, not only
// its head over a roof edge.
TEST_F(SniperTest, EveryTargetPointOfEveryLevelShowsItsBodyFromThePerch) {
  auto* levels = findObjectOfType<LevelsControllerSniper>();
  ASSERT_NE(levels, nullptr);
  const int mask = find("RayFirer")->getComponent<raycastfire>()->mask;
  auto blockedBy = [&](const Vec3& from, const Vec3& to) -> std::string {
    RaycastHit hit;
    if (!Physics::linecast(from, to, hit, mask, false) || !hit.gameObject) return "";
    // The targets of this level stand in some points: a soldier is no wall.
    if (hit.gameObject->getComponentInParent<Skirmark::HealthScript>()) return "";
    return hit.gameObject->name();
  };
  for (size_t level = 0; level < levels->levelManager.size(); ++level) {
    const Enemies& record = levels->levelManager[level];
    const Vec3 perch = record.playerSpwanPosition->position();
    for (const auto& point : record.enemiesPosition) {
      const Vec3 body = point->position() + Vec3(0.0f, 1.2f, 0.0f);
      // The eye over the parapet, on the roof's side facing the target.
      Vec3 toward = body - perch;
      toward.y = 0.0f;
      const Vec3 edge = perch + glm::normalize(toward) * 3.0f;
      const Vec3 eye(std::clamp(edge.x, perch.x - 3.9f, perch.x + 3.9f), perch.y + 1.7f,
                     std::clamp(edge.z, perch.z - 3.9f, perch.z + 3.9f));
      EXPECT_EQ(blockedBy(eye, body), "") << "level " << level + 1 << ": " << point->gameObject()->name();
    }
  }
}

TEST_F(SniperTest, EachShotIsFollowedByTheBoltAndTheLastRoundByAReload) {
  const int loaded = rifle->currentammo;
  ASSERT_EQ(loaded, 5);
  pull();
  EXPECT_EQ(rifle->currentammo, loaded - 1);
  // The targets in earshot hear the shot (a noise of the player's side).
  frames(2);
  int hearing = 0;
  for (auto* ears : findObjectsOfType<Skirmark::SoldierSenses>())
    hearing += ears->contact().sense == Skirmark::Sense::Hearing;
  EXPECT_GT(hearing, 0) << "a gunshot is heard";
  InputScript::hold("Fire1");  // held through the bolt: no second shot until it is home
  const float cycle = untilReady();
  EXPECT_EQ(rifle->currentammo, loaded - 1);
  EXPECT_NEAR(cycle, fireLength + boltLength, 0.05f);
  frames(1);
  EXPECT_EQ(rifle->currentammo, loaded - 2) << "the held trigger fires again once the bolt is home";
  InputScript::release("Fire1");
  untilReady();

  // The last round: no bolt, the reload follows, the magazine is out for its first half, and a
  // bolt cycle ends it.
  rifle->currentammo = 1;
  const int reserve = rifle->ammo;
  pull();
  seconds(fireLength + 0.05f);
  EXPECT_EQ(rifle->currentammo, 0);
  EXPECT_TRUE(rifle->reloading());
  EXPECT_FALSE(rifle->clipShell->gameObject()->activeSelf());
  seconds(reloadLength / 2.0f);
  EXPECT_TRUE(rifle->clipShell->gameObject()->activeSelf());
  EXPECT_EQ(rifle->currentammo, 5);
  EXPECT_EQ(rifle->ammo, reserve - 5);
  EXPECT_TRUE(rifle->reloading());
  const float rest = untilReady();
  EXPECT_NEAR(rest, reloadLength / 2.0f + boltLength - 0.05f, 0.1f) << "the reload ends with the bolt";
}

TEST_F(SniperTest, TheSliderScopesInSlowsTheLookAndTakesTheKickAway) {
  Camera* view = Camera::main();
  ASSERT_NE(view, nullptr);
  seconds(2.0f);
  EXPECT_NEAR(view->fieldOfView, 65.0f, 1.0f) << "no zoom until the slider moves";
  // The slider's value is the field of view to reach: 30 zooms in and 65 is the plain view. The
  // change is gradual, so three seconds are given for it to settle.
  rifle->aimSlider->setValue(30.0f);
  seconds(3.0f);
  EXPECT_TRUE(rifle->zoomed());
  EXPECT_NEAR(view->fieldOfView, 30.0f, 0.5f);
  EXPECT_FLOAT_EQ(playerrotate::Instance()->normalSens, 0.75f);
  EXPECT_FLOAT_EQ(camerarotate::Instance()->normalSens, 0.75f);
  EXPECT_TRUE(rifle->zoomImage->activeSelf()) << "the scope overlay is up";
  const float pitch = camerarotate::Instance()->rotationY;
  pull();
  frames(2);
  EXPECT_FLOAT_EQ(camerarotate::Instance()->rotationY, pitch) << "no kick while scoped";
  // The bolt must be home, or the next pull would fire nothing and the returning kick could not be
  // seen.
  untilReady();

  rifle->aimSlider->setValue(65.0f);
  frames(2);
  EXPECT_FALSE(rifle->zoomed());
  EXPECT_FALSE(rifle->zoomImage->activeSelf());
  // Leaving the scope restores the player's stored sensitivity in place of the scoped 0.75.
  EXPECT_FLOAT_EQ(camerarotate::Instance()->normalSens, GameKeys::get(GameKeys::TouchSens));
  const float before = camerarotate::Instance()->rotationY;
  pull();
  frames(2);
  EXPECT_GT(camerarotate::Instance()->rotationY, before) << "the kick is back";
}

TEST_F(SniperTest, HoldingAimScopesInSlowlyAndTheWheelAndShouldersStepTheZoom) {
  Camera* view = Camera::main();
  auto* yaw = playerrotate::Instance();
  auto* pitch = camerarotate::Instance();
  const float aimSensBefore = yaw->aimSens;
  ASSERT_GT(aimSensBefore, 0.75f);
  InputScript::hold("Aim");  // the right mouse button, the left trigger, the AIM button
  seconds(3.0f);
  EXPECT_TRUE(rifle->zoomed());
  EXPECT_NEAR(view->fieldOfView, rifle->aimFOV, 0.5f);
  // The look reads its aim sensitivity while "Aim" is held: that one is slowed too.
  EXPECT_FLOAT_EQ(yaw->aimSens, 0.75f);
  EXPECT_FLOAT_EQ(pitch->aimSens, 0.75f);
  EXPECT_FLOAT_EQ(yaw->normalSens, 0.75f);
  InputScript::release("Aim");
  frames(2);
  EXPECT_FALSE(rifle->zoomed());
  EXPECT_FLOAT_EQ(yaw->aimSens, aimSensBefore) << "back as it was";

  // The wheel scopes in from the perch a step at a time, and back out.
  auto wheel = [&](float notches) {
    InputScript::setAxis("Mouse ScrollWheel", notches);
    frames(1);
    InputScript::setAxis("Mouse ScrollWheel", 0.0f);
    frames(1);
  };
  wheel(1.0f);
  EXPECT_FLOAT_EQ(rifle->aimSlider->value, 60.0f);
  EXPECT_TRUE(rifle->zoomed());
  wheel(1.0f);
  InputScript::press("ZoomIn");  // a pad's right shoulder
  frames(2);
  EXPECT_FLOAT_EQ(rifle->aimSlider->value, 50.0f);
  seconds(3.0f);
  EXPECT_NEAR(view->fieldOfView, 50.0f, 0.5f);
  const int weapon = findObjectOfType<weaponselector>()->currentWeapon();
  InputScript::press("Knife");  // the left shoulder is also the knife: not at the eye
  frames(3);
  EXPECT_EQ(findObjectOfType<weaponselector>()->currentWeapon(), weapon);
  for (int i = 0; i < 3; ++i) wheel(-1.0f);
  EXPECT_FLOAT_EQ(rifle->aimSlider->value, 65.0f);
  EXPECT_FALSE(rifle->zoomed());
  wheel(-1.0f);
  EXPECT_FLOAT_EQ(rifle->aimSlider->value, 65.0f) << "never past the unzoomed view";
}

TEST_F(SniperTest, AutoShootFiresOnlyOnASoldiersHitBoxAndReloadsWhenEmpty) {
  // A target soldier stood in the barrel's line, 20 m out.
  Skirmark::HealthScript* soldier = nullptr;
  for (auto* s : findObjectsOfType<Skirmark::HealthScript>())
    if (s->gameObject()->activeInHierarchy() && s->health > 0.0f) soldier = s;
  ASSERT_NE(soldier, nullptr);
  // Looks for a hit box that is not the head and keeps the last match, to have a large target for
  // the barrel's line.
  Collider* torso = nullptr;
  for (auto* c : soldier->gameObject()->getComponentsInChildren<Collider>())
    if (c->gameObject()->compareTag("HitBox") && c->gameObject()->name().find("Head") == std::string::npos) torso = c;
  ASSERT_NE(torso, nullptr);
  // Turns the view until the barrel's own line (from the muzzle) crosses the soldier's torso.
  auto standInLine = [&] {
    // Each frame closes half of the remaining yaw and pitch error, so 8 degrees become 4, 2 and 1.
    // The bounds are read again every time because the soldier can move, and deltaAngle keeps the
    // yaw on the shorter way round.
    for (int i = 0; i < 300; ++i) {
      Vec3 low, high;
      torso->bounds(low, high);
      const Vec3 to = glm::normalize(0.5f * (low + high) - rifle->muzzle->position());
      const Vec3 along = rifle->transform()->forward();
      playerrotate::Instance()->rotationX += 0.5f * math::deltaAngle(autoplay::SteeringMath::yawOf(along), autoplay::SteeringMath::yawOf(to));
      camerarotate::Instance()->rotationY += 0.5f * (autoplay::SteeringMath::pitchOf(to) - autoplay::SteeringMath::pitchOf(along));
      frames(1);
      // This dot product means an angle below about 0.00045 rad, some 9 mm at 20 m.
      if (glm::dot(to, along) > 0.9999999f) return;
    }
  };
  GameKeys::set(GameKeys::AutoShoot, 0);
  const int loaded = rifle->currentammo;
  standInLine();
  frames(3);
  EXPECT_EQ(rifle->currentammo, loaded) << "with auto-shoot off only the trigger fires";
  // The argument makes the search cover inactive objects too.
  Outline* outline = soldier->gameObject()->getComponentInChildren<Outline>(true);
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->enabled()) << "the soldier under the barrel is outlined";

  GameKeys::set(GameKeys::AutoShoot, 1);
  // Emptied before the barrel is turned, so that auto-shoot has nothing to fire on the way and
  // must choose the reload.
  rifle->currentammo = 0;
  standInLine();
  frames(2);
  EXPECT_TRUE(rifle->reloading()) << "empty with reserve left: it reloads instead";
  EXPECT_EQ(rifle->currentammo, 0);
  untilReady();
  const int refilled = rifle->currentammo;
  ASSERT_GT(refilled, 0);
  // Aims afresh, since the soldier may have moved during the reload.
  standInLine();
  frames(2);
  // Just one round goes although the barrel stays on target: the bolt has to cycle before the
  // next.
  EXPECT_EQ(rifle->currentammo, refilled - 1) << "on a hit box it fires by itself";
  untilReady();

  // Pointed at the open sky it leaves the trigger alone.
  soldier->transform()->setPosition(soldier->transform()->position() + Vec3(0.0f, 500.0f, 0.0f));
  // Points the view upwards, while the soldier has been lifted 500 units out of the line.
  find("PitchCamera")->getComponent<camerarotate>()->rotationY = 60.0f;
  seconds(1.0f);
  EXPECT_EQ(rifle->currentammo, refilled - 1);
}

}  // namespace
}  // namespace player::test
