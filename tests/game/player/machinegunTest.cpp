// The automatic rifle in a player rig built from the shipped weapon template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "player/camerarotate.h"
#include "player/machinegun.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"
#include "support/ContentFixture.h"

namespace {
using namespace engine;

/// Stands in for the grenade thrower: counts the throws it is asked for.
class ThrowCounter : public Component {
 public:
  int throws = 0;
  void throwstuff() { ++throws; }
  // Binds the name the rifle sends to the counter, so a throw can be seen without a real grenade.
  static void reflect(TypeBuilder<ThrowCounter>& t) { t.message("throwstuff", &ThrowCounter::throwstuff); }
};

// Loads a small player from JSON whose rifles come from the weapon template, and offers helpers
// that run frames until a clip or a magazine reaches a given state. The helpers act on `gun`, so a
// test that changes slot must point it at the new rifle before calling them.
class MachinegunTest : public engine::test::ContentFixture {
 protected:
  /// The player with both cameras, the firer, the aim button and `slots` rifles of the given
  /// magazine and reserve, each with its own thrower; slot 0 active.
  void rig(int magazine, int reserve, int slots = 1) {
    // Ids 1 to 5 belong to the fixed objects and 10 + i to the throwers, so the references in the
    // overrides below stay unambiguous for any number of slots.
    std::string objects = R"(
      {"id": 1, "name": "PlayerController", "components": [{"type": "playercontroller"},
         {"type": "weaponselector", "fields": {"AIM": {"ref": 5}}}], "children": [
        {"id": 2, "name": "MainCamera", "tag": "MainCamera", "components": [
           {"type": "Camera", "fields": {"fieldOfView": 65}}, {"type": "camerarotate"}], "children": [
          {"id": 3, "name": "WeaponCamera", "components": [{"type": "Camera", "fields": {"fieldOfView": 45, "depth": 1}}]},
          {"id": 4, "name": "RayFirer", "components": [{"type": "raycastfire"}]}]}]},
      {"id": 5, "name": "AimButton"})";
    for (int i = 0; i < slots; ++i) {
      const std::string s = std::to_string(i);
      objects += R"(, {"id": )" + std::to_string(10 + i) + R"(, "name": "Thrower)" + s +
                 R"(", "active": false, "components": [{"type": "test.ThrowCounter"}]})";
      // Only slot 0 starts active. The overrides connect each rifle to the shared player, cameras
      // and firer, but to its own thrower, which lets a test tell which rifle threw.
      objects += R"(, {"name": "Slot)" + s + R"(", "active": )" + (i == 0 ? "true" : "false") +
                 R"(, "children": [{"template": "templates/weapons/scout_carbine.json", "overrides": {"machinegun": {
                   "currentammo": )" + std::to_string(magazine) + R"(, "ammo": )" + std::to_string(reserve) + R"(,
                   "rayfirer": {"ref": 4}, "player": {"ref": 1}, "recoilCamera": {"ref": 2},
                   "weaponcamera": {"ref": 3}, "grenadethrower": {"ref": )" + std::to_string(10 + i) + "}}}}]}";
    }
    loadJson(R"({"objects": [)" + objects + "]}");
    aimButton = find("AimButton");
    // The argument includes inactive objects; without it the rifles in the switched-off slots
    // would be missing from the list.
    guns = world().findObjectsOfType<machinegun>(true);
    gun = guns.at(0);
    // One frame starts the rifle and its ready clip. The clip is then waited out, since the rifle
    // is not free to act while it plays.
    frames(1);
    finishClip();
  }

  // Runs frames until the current clip ends. The limit of 1000 frames keeps a clip that never
  // stops from hanging the run, and reaching it is not reported.
  void finishClip() {
    auto* clips = gun->getComponent<ClipPlayer>();
    for (int i = 0; i < 1000 && clips->isPlaying(); ++i) frames(1);
  }
  /// Holds the trigger until the magazine reaches `rounds`, then lets go.
  void fireDownTo(int rounds) {
    // The count is read after every frame, so the trigger is let go in the frame that reaches the
    // target. The target must not be above the present count, or the assertion fails. That
    // assertion leaves only this helper; the calling test goes on.
    InputScript::hold("Fire1");
    for (int i = 0; i < 10000 && gun->currentammo > rounds; ++i) frames(1);
    InputScript::release("Fire1");
    frames(1);
    ASSERT_EQ(gun->currentammo, rounds);
  }
  GameObject* slot(int i) { return guns.at(i)->transform()->parent()->gameObject(); }
  Camera* cam(const char* name) { return find(name)->getComponent<Camera>(); }
  // Searches at any depth below the rifle. The name must exist in the template, because the result
  // is used without a check.
  bool visible(const std::string& cartridge) {
    return gun->transform()->findDeep(cartridge)->gameObject()->activeSelf();
  }

  ThrowCounter* thrower(int i) { return guns.at(i)->grenadethrower->gameObject()->getComponent<ThrowCounter>(); }

  GameObject* aimButton = nullptr;
  std::vector<machinegun*> guns;
  machinegun* gun = nullptr;
};

TEST_F(MachinegunTest, EmptyingTheMagazineRunsTheFullReloadFromTheReserve) {
  rig(20, 200);
  EXPECT_EQ(gun->clipSize, 20);
  fireDownTo(0);
  // The last shot's clip is still running when the magazine reads zero; the reload begins only
  // after it.
  EXPECT_TRUE(gun->getComponent<ClipPlayer>()->isPlaying("fire"));
  seconds(0.2f);
  EXPECT_TRUE(gun->getComponent<ClipPlayer>()->isPlaying("reload"));
  seconds(3.0f);
  // The refill takes a whole magazine from the reserve: 200 - 20 = 180.
  EXPECT_EQ(gun->currentammo, 20);
  EXPECT_EQ(gun->ammo, 180);
  // The selector carries the active rifle's count, which it needs for the ammo text.
  EXPECT_EQ(find("PlayerController")->getComponent<weaponselector>()->currentammo, 20);
}

TEST_F(MachinegunTest, ManualReloadDropsTheRoundsLeftInTheMagazine) {
  rig(20, 200);
  fireDownTo(13);
  // Lets the last shot's clip end, so that the reload is asked of an idle rifle.
  finishClip();
  InputScript::press("Reload");
  frames(1);
  EXPECT_TRUE(gun->getComponent<ClipPlayer>()->isPlaying("reload"));
  // Climbing is locked for the length of the reload and must be released when it ends.
  EXPECT_FALSE(find("PlayerController")->getComponent<playercontroller>()->canclimb);
  seconds(3.0f);
  EXPECT_EQ(gun->currentammo, 20);
  // The 13 rounds left are lost, so the reserve pays for all 20 and falls to 180. Topping up the
  // missing 7 would have left 193.
  EXPECT_EQ(gun->ammo, 180);
  EXPECT_TRUE(find("PlayerController")->getComponent<playercontroller>()->canclimb);
}

TEST_F(MachinegunTest, ALowReserveTakesTheShortReloadThenTheGunRunsDryAndClicks) {
  rig(20, 5);
  fireDownTo(0);
  seconds(0.2f);
  // With 5 in reserve against a magazine of 20, the rifle picks the other reload clip and loads
  // just what is left.
  EXPECT_TRUE(gun->getComponent<ClipPlayer>()->isPlaying("reload2"));
  seconds(2.0f);
  EXPECT_EQ(gun->currentammo, 5);
  EXPECT_EQ(gun->ammo, 0);
  fireDownTo(0);
  finishClip();
  InputScript::hold("Fire1");
  frames(2);
  auto* source = gun->myAudioSource.get();
  ASSERT_NE(source->currentClip(), nullptr);
  EXPECT_EQ(source->currentClip()->name(), "synth/empty_click");
  EXPECT_TRUE(source->isPlaying());
  // A whole second with the trigger held must bring neither a shot nor a reload, and the count
  // must not drop below zero.
  seconds(1.0f);
  EXPECT_EQ(gun->currentammo, 0);
  EXPECT_FALSE(gun->getComponent<ClipPlayer>()->isPlaying());
}

TEST_F(MachinegunTest, CartridgesHoldAtSevenAndTheEighthGoesAtSix) {
  rig(8, 100);
  fireDownTo(7);
  finishClip();
  // Cartridge n shows while at least n - 1 rounds are left. At 7 rounds Bullet8 still shows, at 6
  // it goes and Bullet7 stays, at 5 Bullet7 goes and Bullet6 stays.
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(visible("Bullet" + std::to_string(i))) << i;
  fireDownTo(6);
  finishClip();
  EXPECT_FALSE(visible("Bullet8"));
  EXPECT_TRUE(visible("Bullet7"));
  fireDownTo(5);
  EXPECT_FALSE(visible("Bullet7"));
  EXPECT_TRUE(visible("Bullet6"));
}

TEST_F(MachinegunTest, AGrenadeWithinOneSecondOfTheLastIsRefusedAcrossWeapons) {
  rig(20, 200, 2);
  auto* inventory = find("PlayerController")->getComponent<weaponselector>();
  // Moves the level clock well away from zero, so that the stamp of the throw can be told from an
  // unset one.
  seconds(1.0f);
  InputScript::press("ThrowGrenade");
  frames(1);
  const float thrownAt = inventory->lastGrenade;
  EXPECT_GT(thrownAt, 0.0f);
  EXPECT_EQ(thrower(0)->throws, 1);

  // The slots are toggled directly, so the change of rifle does not pass through the selector.
  // Both rifles still read the time of the last throw from it.
  slot(0)->setActive(false);
  slot(1)->setActive(true);
  gun = guns.at(1);
  frames(1);
  finishClip();  // the ready clip also blocks a throw
  // Guards the test itself: if the ready clip outlasted the second, the refusal checked next would
  // prove nothing.
  ASSERT_LT(Time::timeSinceLevelLoad(), thrownAt + 1.0f);
  InputScript::hold("ThrowGrenade");
  frames(1);
  // A refused throw must not renew the stamp. If it did, a held button would keep pushing the
  // limit ahead and no grenade would ever leave.
  EXPECT_EQ(inventory->lastGrenade, thrownAt);
  EXPECT_EQ(thrower(1)->throws, 0);
  while (Time::timeSinceLevelLoad() <= thrownAt + 1.0f) frames(1);
  // Gives the rifle a frame in which the clock is past the limit. The button is still held, so the
  // throw goes without a new press, and the fresh stamp keeps it to one.
  frames(1);
  EXPECT_EQ(thrower(1)->throws, 1);
}

TEST_F(MachinegunTest, AimingNarrowsBothViewsAndHidesTheAimButton) {
  // The aim button is a touch control.
  engine().module<InputModule>().setMouseEmulatesTouch(true);
  rig(20, 200);
  const float dt = engine().config().fixedFrameTime;
  InputScript::hold("Aim");
  frames(1);  // this frame sets the aim targets; the views follow from the next one
  EXPECT_FALSE(aimButton->activeSelf());
  frames(1);
  // Each frame covers 2 * dt of the distance still to go. At a frame time of 1/60 s, for example,
  // the first step takes the view from 65 to about 64.33.
  EXPECT_NEAR(cam("MainCamera")->fieldOfView, 65.0f + (45.0f - 65.0f) * 2.0f * dt, 1e-3f);
  EXPECT_NEAR(cam("WeaponCamera")->fieldOfView,
              gun->weaponnormalFOV + (gun->weaponaimFOV - gun->weaponnormalFOV) * 2.0f * dt, 1e-3f);
  // The approach slows as it nears its target and never quite lands on it, hence the tolerance.
  // After five seconds far less than 0.05 degrees is left.
  seconds(5.0f);
  EXPECT_NEAR(cam("MainCamera")->fieldOfView, 45.0f, 0.05f);
  EXPECT_NEAR(cam("WeaponCamera")->fieldOfView, 20.0f, 0.05f);
  // Aiming also tightens the shot: the rifle hands its aimed spread to the firer.
  EXPECT_NEAR(find("RayFirer")->getComponent<raycastfire>()->inaccuracy, gun->spreadAim, 1e-6f);
  InputScript::release("Aim");
  frames(1);
  EXPECT_TRUE(aimButton->activeSelf());
  // The aim stick of a pad or the touch controls aims as well.
  InputScript::setAxis("Aim", 1.0f);
  frames(1);
  EXPECT_FALSE(aimButton->activeSelf());
  frames(1);  // the firer takes the spread set in the frame before
  EXPECT_NEAR(find("RayFirer")->getComponent<raycastfire>()->inaccuracy, gun->spreadAim, 1e-6f);
}

TEST_F(MachinegunTest, WithoutTouchControlsTheAimButtonNeverShows) {
  engine().module<InputModule>().setMouseEmulatesTouch(false);
  rig(20, 200);
  frames(2);
  EXPECT_FALSE(aimButton->activeSelf());
  InputScript::hold("Aim");
  frames(2);
  // Letting go of the aim is what brings the button back under touch control, so this is the
  // moment at which it must stay hidden.
  InputScript::release("Aim");
  frames(2);
  EXPECT_FALSE(aimButton->activeSelf());
}

TEST_F(MachinegunTest, ShotsKickTheViewAndPaceWithTheFireClip) {
  rig(30, 100);
  auto* look = find("MainCamera")->getComponent<camerarotate>();
  InputScript::hold("Fire1");
  seconds(1.0f);
  InputScript::release("Fire1");
  frames(1);
  const int shots = 30 - gun->currentammo;
  const float climbed = look->rotationY;
  seconds(0.5f);
  EXPECT_EQ(gun->currentammo, 30 - shots) << "the gun kept firing after the trigger was let go";
  // 8 shots a second: one at the pull and one each eighth of a second after.
  EXPECT_GE(shots, 8);
  EXPECT_LE(shots, 9);
  // The kicks lift the view while firing and it settles back once the trigger is let go.
  EXPECT_GT(climbed, gun->recoil * engine().config().fixedFrameTime * 20.0f);
  EXPECT_LT(look->rotationY, 0.2f * climbed);
}

TEST_F(MachinegunTest, SwitchingAwayMidReloadDoesNotLeaveTheGunStuck) {
  rig(20, 200, 2);
  fireDownTo(13);
  finishClip();
  InputScript::press("Reload");
  frames(1);
  // Switches the rifle off while its reload is running, before the reload's own ending can unlock
  // climbing.
  slot(0)->setActive(false);
  slot(1)->setActive(true);
  seconds(1.0f);
  EXPECT_TRUE(find("PlayerController")->getComponent<playercontroller>()->canclimb);
  slot(1)->setActive(false);
  slot(0)->setActive(true);
  frames(1);
  // Reaching 12 takes at least one shot, which a rifle still caught in its reload would not fire.
  fireDownTo(12);
}

/// The shipped player in front of a wall, for the rifles exactly as the levels get them.
/// Run at 60 and at 144 frames a second: the rate of fire and the kick per shot are the same.
class PlayerRiflesTest : public engine::test::ContentFixture, public ::testing::WithParamInterface<int> {
 protected:
  EngineConfig config() const override {
    EngineConfig c = ContentFixture::config();
    c.fixedFrameTime = 1.0f / static_cast<float>(GetParam());
    return c;
  }
};

TEST_P(PlayerRiflesTest, EveryRifleSlotFiresAtItsClipRateKicksByTheShotAndMarksTheWallInFront) {
  loadJson(R"({"objects": [
    {"template": "templates/player.json", "position": [0, 0, 0]},
    {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [60, 1, 60]}}]},
    {"name": "Wall", "position": [0, 2, 10.5], "components": [{"type": "BoxCollider", "fields": {"size": [40, 40, 1]}}]}]})");
  auto* inventory = find("PlayerController")->getComponent<weaponselector>();
  ASSERT_NE(inventory, nullptr);
  Transform* wall = find("Wall")->transform();
  const float dt = engine().config().fixedFrameTime;
  seconds(0.5f);
  for (int slot = 0; slot <= 6; ++slot) {  // slot 7 is the bolt rifle
    SCOPED_TRACE("slot " + std::to_string(slot));
    inventory->SwitchWeapon(slot);
    ASSERT_TRUE(inventory->Weapons.at(slot)->gameObject()->activeInHierarchy());
    auto* gun = inventory->Weapons.at(slot)->gameObject()->getComponentInChildren<machinegun>();
    ASSERT_NE(gun, nullptr);
    auto* clips = gun->getComponent<ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    frames(1);
    for (int i = 0; i < 1000 && clips->isPlaying(); ++i) frames(1);
    // Marks of the earlier slots would expire while this one fires.
    for (int i = 0; i < wall->childCount(); ++i) destroy(wall->child(i)->gameObject());
    // Each gun aims level again; the recoil of the earlier slots has lifted the view.
    auto* look = find("PitchCamera")->getComponent<camerarotate>();
    look->rotationY = 0.0f;
    frames(1);
    ASSERT_EQ(wall->childCount(), 0);
    const int before = gun->currentammo;

    InputScript::hold("Fire1");
    frames(1);
    // Read before the view starts settling back from the kick.
    const float firstKick = look->rotationY;
    bool tracerOnWall = false;
    for (LineRenderer* line : world().findObjectsOfType<LineRenderer>())
      tracerOnWall |= line->positionCount() >= 2 && std::abs(line->getPosition(1).z - 10.0f) < 1e-3f;
    EXPECT_TRUE(tracerOnWall);
    seconds(1.0f - dt);
    InputScript::release("Fire1");
    frames(1);

    // A shot at the pull and one each fire clip after it, however the clip falls on the frames.
    const float period = clips->length(gun->fireAnim) / gun->fireAnimSpeed;
    ASSERT_GT(period, 0.0f);
    const int shots = before - gun->currentammo;
    EXPECT_GE(shots, static_cast<int>(std::floor(1.0f / period)));
    EXPECT_LE(shots, static_cast<int>(std::floor(1.0f / period)) + 1);
    EXPECT_NEAR(firstKick, gun->recoil * 20.0f / 60.0f, 1e-3f) << "each shot kicks as a 60 fps frame's";
    EXPECT_EQ(inventory->currentammo, gun->currentammo);
    EXPECT_EQ(wall->childCount(), shots * gun->projectilecount);
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PlayerRiflesTest, ::testing::Values(60, 144));

}  // namespace

// Registers the type under the name used in the rig's JSON, so that the loader can create it.
GF_REGISTER_COMPONENT(ThrowCounter, "test.ThrowCounter");
