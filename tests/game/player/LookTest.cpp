/*
 * Checks how the player's view turns: recoil and its clamp, the stored sensitivity, aim assist and
 * facing a ladder. Tests build a small player rig, write the look fields or call the look methods
 * directly, then run frames so that the clamp and the turning take effect. Sensitivity lives in
 * Prefs and has to be stored before the rig is built, because the rig picks it up then.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"
#include "support/PlayerRig.h"

namespace player::test {
namespace {

class LookTest : public engine::test::EngineFixture {};

TEST_F(LookTest, RecoilCannotLiftTheViewPastTheClamp) {
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  frames(2);
  rig.pitch->rotationY = 65.0f;
  rig.pitch->dorecoil(100.0f);  // (1/60) × 100 × 20 ≈ 33 degrees
  // The kick itself does not clamp: 65 + 33.3 gives about 98.3 until the next frame brings it back
  // to 70.
  EXPECT_GT(rig.pitch->rotationY, 90.0f);
  frames(1);
  EXPECT_FLOAT_EQ(rig.pitch->rotationY, 70.0f);
  seconds(2.0f);
  // Positive pitch looks up: the camera's own x angle reads 360 − 70.
  EXPECT_NEAR(rig.camera->localEulerAngles().x, 290.0f, 0.1f);
  // The sine of 70 degrees is about 0.94.
  EXPECT_GT(rig.camera->forward().y, 0.9f);

  rig.pitch->rotationY = -80.0f;
  frames(1);
  EXPECT_FLOAT_EQ(rig.pitch->rotationY, -70.0f);
}

TEST_F(LookTest, TheNamedKickAddsFrameTimeTimesValueTimesTwenty) {
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  frames(1);
  // Sent by name to the camera's object, so renaming the method would break this path. 1/60 × 30 ×
  // 20 = 10 degrees.
  rig.camera->gameObject()->sendMessage("dorecoil", 30.0f);
  EXPECT_NEAR(rig.pitch->rotationY, 10.0f, 1e-4f);  // the kick of Damage(90) at 60 frames per second
}

TEST_F(LookTest, SensitivityStartsAtTheDefaultUntilTheSliderIsUsed) {
  Prefs::setFloat("TouchSens", 4.0f);
  PlayerRig fresh = buildPlayer(world(), Vec3(0.0f));
  // Without TouchChange the stored 4.0 is not merely ignored: building the rig overwrites it with
  // 2.0.
  EXPECT_FLOAT_EQ(Prefs::getFloat("TouchSens"), 2.0f);
  EXPECT_FLOAT_EQ(fresh.yaw->normalSens, 2.0f);

  Prefs::setInt("TouchChange", 1);
  Prefs::setFloat("TouchSens", 3.5f);
  PlayerRig later = buildPlayer(world(), Vec3(3.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(later.yaw->normalSens, 3.5f);
}

TEST_F(LookTest, ADamagedStoredSensitivityFallsBackToTheDefault) {
  Prefs::setInt("TouchChange", 1);
  Prefs::setFloat("TouchSens", std::numeric_limits<float>::quiet_NaN());
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  EXPECT_FLOAT_EQ(rig.yaw->normalSens, 2.0f);
  // Leaving aim assist sets the sensitivity again, so the NaN must not come back by this way
  // either.
  rig.yaw->Normel_Aim_Assist();
  EXPECT_FLOAT_EQ(rig.yaw->normalSens, 2.0f);
  EXPECT_FLOAT_EQ(rig.pitch->normalSens, 2.0f);
}

TEST_F(LookTest, AimAssistSlowsBothLooksAndTheNormalLookRestoresTheSetting) {
  Prefs::setInt("TouchChange", 1);
  Prefs::setFloat("TouchSens", 3.0f);
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f));
  rig.yaw->Pointer_Aim_Assist();
  EXPECT_FLOAT_EQ(rig.yaw->aimSens, 0.01f);
  EXPECT_FLOAT_EQ(rig.yaw->normalSens, 0.3f);
  // The call went to the yaw alone, yet the pitch has to slow down with it.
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
  // The ladder's facing, +x, is the new zero, so 90 degrees more ends at -z. Counted from the old
  // facing, +z, it would have ended at +x.
  EXPECT_NEAR(glm::dot(rig.root->transform()->forward(), Vec3(0, 0, -1)), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace player::test
