/*
 * Drives the player with scripted input and measures what the capsule really does over time. Every
 * test builds a floor and one or two rigs, lets them settle for ten frames, then sets axes or
 * buttons and steps the world at 60 frames a second. The scripted input is shared by all rigs and
 * outlasts a single test, so it is cleared during teardown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Clock.h"
#include "platform/input/InputScript.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"
#include "support/PlayerRig.h"

namespace player::test {
namespace {

class PlayerMovementTest : public engine::test::EngineFixture {
 protected:
  void TearDown() override {
    // A key left held by a failed test would otherwise go on pressing in the next one.
    InputScript::clear();
    EngineFixture::TearDown();
  }
  Vec3 where(const PlayerRig& rig) const { return rig.root->transform()->position(); }
};

TEST_F(PlayerMovementTest, ForwardInputWalksAtTheStoredSpeedAlongTheLookedDirection) {
  Prefs::setInt("SettingChange", 1);
  Prefs::setFloat("PlayerMove_Speed", 6.0f);
  floor(world());
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f, 0.05f, 0.0f));
  frames(10);

  InputScript::setAxis("Vertical", 1.0f);
  // These frames get the walk going, so the measured second covers steady movement only: 6 units
  // at speed 6.
  frames(10);
  Vec3 from = where(rig);
  seconds(1.0f);
  Vec3 moved = where(rig) - from;
  EXPECT_NEAR(moved.z, 6.0f, 0.1f);
  EXPECT_NEAR(moved.x, 0.0f, 0.01f);
  InputScript::setAxis("Vertical", 0.0f);

  // Each frame of full look input turns the yaw by the sensitivity.
  const float sensitivity = rig.yaw->normalSens;
  ASSERT_GT(sensitivity, 0.0f);
  // Rounds to the nearest whole frame; a sensitivity of 2 would need 45 frames for a quarter turn.
  const int turnFrames = static_cast<int>(90.0f / sensitivity + 0.5f);
  InputScript::setAxis("Mouse X", 1.0f);
  frames(turnFrames);
  InputScript::setAxis("Mouse X", 0.0f);
  EXPECT_NEAR(rig.yaw->rotationX, turnFrames * sensitivity, 1e-3f);
  // The yaw number is right at once, but the body's direction is given a second to arrive there.
  seconds(1.0f);
  EXPECT_NEAR(glm::dot(rig.root->transform()->forward(), Vec3(1, 0, 0)), 1.0f, 1e-3f);

  // Forward is now where the player looks.
  InputScript::setAxis("Vertical", 1.0f);
  frames(10);
  from = where(rig);
  seconds(1.0f);
  moved = where(rig) - from;
  EXPECT_NEAR(moved.x, 6.0f, 0.1f);
  EXPECT_NEAR(moved.z, 0.0f, 0.1f);
}

TEST_F(PlayerMovementTest, HeldJumpRepeatsOneIntervalAfterTheLastAirborneFrame) {
  floor(world());
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f, 0.05f, 0.0f));
  frames(10);
  ASSERT_TRUE(rig.capsule->isGrounded());

  InputScript::hold("Jump");
  std::vector<float> takeoffs, landings;
  bool grounded = true;
  for (int i = 0; i < 7 * 60; ++i) {
    frames(1);
    const bool now = rig.capsule->isGrounded();
    // Only changes of the grounded state are recorded. The player starts on the ground, so the
    // first entry is a takeoff and landing i - 1 always comes before takeoff i.
    if (grounded && !now) takeoffs.push_back(Time::time());
    if (!grounded && now) landings.push_back(Time::time());
    grounded = now;
  }
  ASSERT_GE(takeoffs.size(), 3u);
  // The run may end in mid-air, so the last takeoff may lack its landing.
  ASSERT_GE(landings.size(), takeoffs.size() - 1);
  for (size_t i = 1; i < takeoffs.size(); ++i) {
    // The landing frame is still an airborne one for the jump clock.
    const float gap = takeoffs[i] - landings[i - 1];
    EXPECT_GT(gap, 1.5f) << "jump " << i;
    // The jump can only start on a frame, so it may come up to 1/60 s after the interval has
    // passed; the last term absorbs rounding.
    EXPECT_LE(gap, 1.5f + 1.0f / 60.0f + 1e-3f) << "jump " << i;
  }

  InputScript::release("Jump");
  // Gives a jump still under way time to land before counting resumes.
  seconds(1.0f);
  const size_t jumps = takeoffs.size();
  // Three seconds are two full jump intervals, enough for a jump that ignored the release to show.
  for (int i = 0; i < 3 * 60; ++i) {
    frames(1);
    if (grounded && !rig.capsule->isGrounded()) takeoffs.push_back(Time::time());
    grounded = rig.capsule->isGrounded();
  }
  EXPECT_EQ(takeoffs.size(), jumps);
}

TEST_F(PlayerMovementTest, CrouchTogglesOnlyWithHeadRoom) {
  floor(world());
  PlayerRig open = buildPlayer(world(), Vec3(0.0f, 0.05f, 0.0f));
  PlayerRig covered = buildPlayer(world(), Vec3(10.0f, 0.05f, 0.0f));
  // Clear of the standing capsule (2 high) but inside the 2.2 head-room ray.
  box(world(), "Ceiling", Vec3(10.0f, 2.35f, 0.0f), Vec3(3.0f, 0.5f, 3.0f));
  // The ceiling's underside is at 2.35 - 0.25 = 2.1, between the capsule's 2 and the ray's 2.2.
  frames(10);

  struct Expect {
    // Held by reference, so both rigs must outlive the list; the check then sees their present
    // state.
    const PlayerRig& rig;
    bool crouched;
  };
  auto check = [](const std::vector<Expect>& cases, const char* stage) {
    for (const Expect& e : cases) {
      EXPECT_EQ(e.rig.body->isCrouching(), e.crouched) << stage << " at x " << e.rig.root->transform()->position().x;
      EXPECT_FLOAT_EQ(e.rig.capsule->height, e.crouched ? 1.0f : 2.0f) << stage;
      EXPECT_EQ(e.rig.body->canclimb, !e.crouched) << stage;
    }
  };

  // One press reaches both players, so only the head room can make them differ.
  InputScript::press("Crouch");
  frames(3);
  check({{open, true}, {covered, false}}, "first press");

  // Something low over the crouched player keeps it down.
  box(world(), "Beam", Vec3(0.0f, 1.5f, 0.0f), Vec3(3.0f, 0.5f, 3.0f));
  // The beam's underside is at 1.25: clear of the crouched capsule of height 1, but in the way of
  // standing up.
  frames(2);
  InputScript::press("Crouch");
  frames(3);
  check({{open, true}, {covered, false}}, "second press");
}

}  // namespace
}  // namespace player::test
