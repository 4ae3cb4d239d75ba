// The first-person weapons as they ship: they bob with the walk, lift off and dip with a jump
// and landing, and trail a quick turn of the look.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input/InputScript.h"
#include "platform/physics/CharacterController.h"
#include "player/WeaponSway.h"
#include "player/playerrotate.h"
#include "support/ShippedContentFixture.h"

namespace player::test {
namespace {

using namespace engine;

// Runs against a shipped level, so the tests read the weapon motion through pointers into the
// loaded scene and own none of them. SetUp fills all three before a test body runs.
class WeaponHolderMotionTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    // A fatal assertion only leaves the function it sits in. The wrapper makes SetUp stop as well,
    // before it searches a level that did not load.
    ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "NukeArea", 1));
    frames(30);
    player = find("PlayerController");
    ASSERT_NE(player, nullptr);
    holder = player->transform()->findDeep("WeaponRoot");
    ASSERT_NE(holder, nullptr);
    sway = holder->gameObject()->getComponent<WeaponSway>();
    ASSERT_NE(sway, nullptr);
  }

  /// The holder's lowest and highest local position over `n` frames.
  std::pair<Vec3, Vec3> travel(int n) {
    // Inverted extremes make the first frame replace both ends. With n = 0 they come back as they
    // are, low above high.
    Vec3 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < n; ++i) {
      frames(1);
      lo = glm::min(lo, holder->localPosition());
      hi = glm::max(hi, holder->localPosition());
    }
    return {lo, hi};
  }

  GameObject* player = nullptr;
  Transform* holder = nullptr;
  WeaponSway* sway = nullptr;
};

TEST_F(WeaponHolderMotionTest, TheGunsBreatheStandingAndBobWithTheWalk) {
  auto [lo, hi] = travel(120);
  // The diagonal of the travelled box bounds the movement on all three axes at once.
  EXPECT_LT(glm::length(hi - lo), 0.006f) << "still: only breathing";
  InputScript::setAxis("Vertical", 1.0f);
  frames(60);
  std::tie(lo, hi) = travel(120);
  InputScript::setAxis("Vertical", 0.0f);
  EXPECT_GT(hi.x - lo.x, 0.012f) << "side to side with the steps";
  EXPECT_GT(hi.y - lo.y, 0.005f) << "down at each footfall";
}

TEST_F(WeaponHolderMotionTest, AJumpLiftsTheGunsAndTheLandingDipsThem) {
  auto* capsule = player->getComponent<CharacterController>();
  frames(60);
  InputScript::hold("Jump");
  frames(2);
  InputScript::release("Jump");
  bool left = false;
  float airborneY = -1.0f;
  int frame = 0;
  // The flag keeps the loop from ending on the grounded frames before take-off. It ends at
  // touchdown, so airborneY holds the height from the last frame in the air, not the peak.
  for (; frame < 180 && !(left && capsule->isGrounded()); ++frame) {
    frames(1);
    if (!capsule->isGrounded()) {
      left = true;
      airborneY = holder->localPosition().y;
    }
  }
  ASSERT_TRUE(left) << "the jump left the ground";
  EXPECT_GT(airborneY, 0.005f) << "the guns ride up in the air";
  float lowest = 1.0f;
  for (int i = 0; i < 20; ++i) {
    frames(1);
    lowest = std::min(lowest, holder->localPosition().y);
  }
  EXPECT_LT(lowest, -0.015f) << "the landing dips the guns";
  frames(60);
  EXPECT_GT(holder->localPosition().y, -0.006f) << "and they come back up";
}

TEST_F(WeaponHolderMotionTest, AQuickTurnLeavesTheGunsTrailingThenTheySettle) {
  auto* yaw = player->getComponent<playerrotate>();
  float lean = 0.0f;
  for (int i = 0; i < 20; ++i) {
    // Written straight to the yaw, 20 frames of 3 degrees turn the player 60 degrees.
    yaw->rotationX += 3.0f;  // 180 degrees a second to the right
    frames(1);
    lean = sway->leanAngles().y;
  }
  EXPECT_LT(lean, -1.0f) << "the guns lag to the left of a turn to the right";
  EXPECT_GE(lean, -sway->maxLean);
  frames(60);
  EXPECT_NEAR(sway->leanAngles().y, 0.0f, 0.05f) << "settled once the look stops";
}

}  // namespace
}  // namespace player::test
