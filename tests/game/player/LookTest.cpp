/*
 * Checks how mouse input, recoil kicks and climbing turn the player's view. Every test builds a
 * player rig, drives it through scripted axes, stored settings or direct calls, and reads the
 * angles back. Pitch carries the aim plus a kick that settles by itself, while yaw takes its
 * sensitivity from `Prefs` as the rig is built and hands aim assist on to pitch. A kick lands at
 * once but is clamped only when a frame runs, so the frames between a call and its check matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/InputModule.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"
#include "support/PlayerRig.h"

namespace player::test {
namespace {

class LookTest : public engine::test::EngineFixture {};

TEST_F(LookTest, RecoilCannotLiftTheViewPastTheClampAndSettlesBackToTheAim) {
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  frames(2);
  engine::InputModule::current().scriptAxis("Mouse Y", 1.0f);
  // At 2 degrees a frame, 30 frames aim about 60 degrees up: over the 50 required below and still
  // under the limit of 70.
  frames(30);
  engine::InputModule::current().scriptAxis("Mouse Y", 0.0f);
  frames(1);
  const float aimed = rig.pitch->rotationY;
  ASSERT_GT(aimed, 50.0f);
  rig.pitch->dorecoil(100.0f);  // (1/60) × 100 × 20 ≈ 33 degrees
  // No frame has run since the kick, so the angle still stands unclamped at about 60 + 33 = 93.
  EXPECT_GT(rig.pitch->rotationY, 80.0f);
  frames(1);
  EXPECT_FLOAT_EQ(rig.pitch->rotationY, 70.0f);
  EXPECT_GT(rig.camera->forward().y, 0.7f);
  // Only about 10 of the 33 degrees fitted under the limit. Taking back all 33 from 70 would leave
  // the view near 37 instead of 60.
  seconds(2.0f);
  // The part of the kick the clamp cut off is not taken back below the aim.
  EXPECT_NEAR(rig.pitch->rotationY, aimed, 0.05f);

  rig.pitch->rotationY = -80.0f;
  frames(1);
  EXPECT_FLOAT_EQ(rig.pitch->rotationY, -70.0f);
}

TEST_F(LookTest, KicksSettleBackToWhereThePlayerAimed) {
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  frames(2);
  // An eight-round burst: the view climbs while firing, then comes back within half a second.
  for (int shot = 0; shot < 8; ++shot) {
    // Each shot adds 1/60 × 6 × 20 = 2 degrees, part of which settles before the next.
    rig.pitch->dorecoil(6.0f);
    seconds(0.1f);
  }
  const float afterBurst = rig.pitch->rotationY;
  EXPECT_GT(afterBurst, 2.0f);
  seconds(0.5f);
  // The absolute value also catches a view that settles too far and ends below the aim.
  EXPECT_LT(std::fabs(rig.pitch->rotationY), 0.1f * afterBurst);
  seconds(1.0f);
  // Comparing with zero this way leaves practically no tolerance, so the settling has to finish
  // and not just come close.
  EXPECT_FLOAT_EQ(rig.pitch->rotationY, 0.0f);
  EXPECT_FLOAT_EQ(rig.pitch->kickOffset(), 0.0f);

  // Twenty seconds of pain kicks, one a second: the view never drifts to the sky.
  for (int hit = 0; hit < 20; ++hit) {
    rig.body->Damage(30.0f);
    seconds(1.0f);
    // Checked after each hit because leftovers add up: 0.1 degree kept per hit would pass the
    // limit halfway through.
    EXPECT_LT(rig.pitch->rotationY, 1.0f) << "hit " << hit;
  }
}

TEST_F(LookTest, PullingAgainstAKickUsesItUpAndTheViewStaysWhereThePlayerHeldIt) {
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  frames(2);
  rig.pitch->dorecoil(30.0f);  // 10 degrees up
  frames(1);
  // The player pulls down by the whole kick: five frames of 2 degrees.
  ASSERT_FLOAT_EQ(rig.pitch->normalSens, 2.0f);
  engine::InputModule::current().scriptAxis("Mouse Y", -1.0f);
  frames(5);
  engine::InputModule::current().scriptAxis("Mouse Y", 0.0f);
  frames(1);
  EXPECT_NEAR(rig.pitch->rotationY, 0.0f, 1e-3f);
  // Had the pull moved only the aim, the kick would still settle afterwards and leave the view 10
  // degrees too low.
  EXPECT_FLOAT_EQ(rig.pitch->kickOffset(), 0.0f);
  seconds(1.0f);
  EXPECT_NEAR(rig.pitch->rotationY, 0.0f, 1e-3f);  // nothing left to settle: no drift below
}

TEST_F(LookTest, TheNamedKickAddsFrameTimeTimesValueTimesTwenty) {
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  frames(1);
  rig.camera->gameObject()->sendMessage("dorecoil", 30.0f);
  EXPECT_NEAR(rig.pitch->rotationY, 10.0f, 1e-4f);  // the kick of Damage(90) at 60 frames per second
}

TEST_F(LookTest, SensitivityStartsAtTheDefaultUntilTheSliderIsUsed) {
  Prefs::setFloat("TouchSens", 4.0f);
  PlayerRig fresh = buildPlayer(world(), Vec3(0.0f));
  // Without `TouchChange` the stored 4 is not merely ignored but overwritten with the default.
  EXPECT_FLOAT_EQ(Prefs::getFloat("TouchSens"), 2.0f);
  EXPECT_FLOAT_EQ(fresh.yaw->normalSens, 2.0f);

  Prefs::setInt("TouchChange", 1);
  Prefs::setFloat("TouchSens", 3.5f);
  PlayerRig later = buildPlayer(world(), Vec3(3.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(later.yaw->normalSens, 3.5f);
}

TEST_F(LookTest, ADamagedStoredSensitivityFallsBackToTheDefault) {
  Prefs::setInt("TouchChange", 1);
  // NaN fails every ordered comparison, so a plain range check can let it through.
  Prefs::setFloat("TouchSens", std::numeric_limits<float>::quiet_NaN());
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  EXPECT_FLOAT_EQ(rig.yaw->normalSens, 2.0f);
  rig.yaw->Normel_Aim_Assist();
  EXPECT_FLOAT_EQ(rig.yaw->normalSens, 2.0f);
  EXPECT_FLOAT_EQ(rig.pitch->normalSens, 2.0f);
}

TEST_F(LookTest, AimAssistSlowsBothLooksAndTheNormalLookRestoresTheSetting) {
  Prefs::setInt("TouchChange", 1);
  Prefs::setFloat("TouchSens", 3.0f);
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  // Called on yaw alone, yet pitch must follow. The normal look falls to a tenth of the stored 3.
  rig.yaw->Pointer_Aim_Assist();
  EXPECT_FLOAT_EQ(rig.yaw->aimSens, 0.01f);
  EXPECT_FLOAT_EQ(rig.yaw->normalSens, 0.3f);
  EXPECT_FLOAT_EQ(rig.pitch->aimSens, 0.01f);
  EXPECT_FLOAT_EQ(rig.pitch->normalSens, 0.3f);
  rig.yaw->Normel_Aim_Assist();
  EXPECT_FLOAT_EQ(rig.yaw->aimSens, 1.0f);
  EXPECT_FLOAT_EQ(rig.yaw->normalSens, 3.0f);
  EXPECT_FLOAT_EQ(rig.pitch->aimSens, 1.0f);
  EXPECT_FLOAT_EQ(rig.pitch->normalSens, 3.0f);
}

TEST_F(LookTest, ClimbingFacesTheLadderAndTheYawCountsFromThereAfterwards) {
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  rig.body->setEnabled(false);  // the look alone: the body would clear the climbing flag
  rig.yaw->rotationX = 30.0f;
  rig.yaw->climbing = true;
  rig.yaw->ladderforward = Vec3(1.0f, 0.0f, 0.0f);
  seconds(1.0f);
  EXPECT_FLOAT_EQ(rig.yaw->rotationX, 0.0f);
  EXPECT_NEAR(glm::dot(rig.root->transform()->forward(), Vec3(1, 0, 0)), 1.0f, 1e-3f);

  rig.yaw->climbing = false;
  rig.yaw->rotationX = 90.0f;
  seconds(1.0f);
  // Yaw now counts from the ladder's direction: 90 degrees to the right of +x is -z. Counted from
  // the starting direction +z, it would face +x.
  EXPECT_NEAR(glm::dot(rig.root->transform()->forward(), Vec3(0, 0, -1)), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace player::test
