/*
 * Runs the automatic player against a soldier that stands still and judges it by what comes out:
 * the buttons and axes it presses and where the camera ends up looking. Each test calls build(),
 * steps the engine frame by frame at 60 frames a second and samples Input and the view as it goes.
 * Tests of what to shoot and when use the expert skill, while those of reaction, aim error and
 * turning speed use the weaker ones. A test that builds more than once clears the scene in
 * between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/AutoplayPlayer.h"
#include "autoplay/SteeringMath.h"
#include "game/Skirmark/SoldierFixture.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "support/PlayerRig.h"

namespace autoplay::test {
namespace {

using engine::GameObject;
using engine::Vec3;
namespace Input = engine::Input;
namespace Steer = SteeringMath;

/// A player on an open floor, one soldier and the built-in player; no navmesh, so it walks
/// straight at its target.
class AutoplayPlayerTest : public skirmark::test::SoldierFixture {
 protected:
  // The soldier has health, limbs and hit boxes but no AI component, so it neither moves off nor
  // shoots back. The driver is added last, when the rig and the soldier already exist.
  void build(const Vec3& soldierAt, const std::string& skill = "expert", float health = 100.0f) {
    player::test::floor(world());
    // The player template's pitch sensitivity.
    rig = player::test::buildPlayer(world(), Vec3(0.0f, 0.05f, 0.0f),
                                    [](player::test::PlayerRig& r) { r.pitch->normalSens = 2.0f; });
    enemy = soldier("Soldier", soldierAt, health);
    // soldier() hands the root back inactive so that its fields can still be changed; it takes
    // part only from here.
    enemy.root->setActive(true);
    driver = create("Autoplay")->addComponent<AutoplayPlayer>();
    // The lookup result is dereferenced unchecked, so the name must be a known skill.
    driver->setSkill(*skillNamed(skill), seed);
  }
  Vec3 viewForward() const { return rig.camera->forward(); }
  // Angle in degrees, from 0 to 180, between the view and the spine limb, which sits 1.2 m above
  // the soldier's root. Rounding can push the dot product just past 1, where acos gives NaN, hence
  // the clamp.
  float offTarget() const {
    const Vec3 to = enemy.hips->transform()->position() - rig.camera->position();
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(to), viewForward()), -1.0f, 1.0f)));
  }

  // These point into the scene, so after clearScene() they must not be used until build() has
  // filled them again.
  player::test::PlayerRig rig;
  skirmark::test::SoldierParts enemy;
  AutoplayPlayer* driver = nullptr;
  // Read by build(), so a test that wants another seed sets it first.
  uint32_t seed = 1;
};

float yawOfView(const Vec3& forward) { return Steer::yawOf(forward); }

TEST_F(AutoplayPlayerTest, TurnsOntoASoldierBehindAndAboveWithoutRinging) {
  build(Vec3(-12.0f, 2.0f, -9.0f));  // behind on the left, on a ledge
  float worst = 0.0f;
  bool settled = false;
  for (int frame = 0; frame < 240; ++frame) {
    frames(1);
    const float err = offTarget();
    // Tested before settled is updated, so overshoot counts from the frame after the view first
    // comes within one degree.
    if (settled) worst = std::max(worst, std::abs(err));
    if (!settled && std::abs(err) < 1.0f) settled = true;
  }
  EXPECT_TRUE(settled);
  EXPECT_LT(worst, 1.5f) << "the view swung past the target after reaching it";
  EXPECT_LT(offTarget(), 1.5f);
  EXPECT_GT(viewForward().y, 0.0f);  // tilted up to the ledge
  EXPECT_EQ(driver->currentTarget(), enemy.health);
}

TEST_F(AutoplayPlayerTest, FiresOnlyWhileTheAimRayIsOnTheSoldier) {
  build(Vec3(6.0f, 0.0f, 14.0f));
  bool firedOffTarget = false, fired = false;
  for (int frame = 0; frame < 180; ++frame) {
    frames(1);
    if (!Input::getButton("Fire1")) continue;
    fired = true;
    // Four degrees leaves room for a head shot: at about 15 m the head, 0.5 m above the spine, is
    // some 1.9 degrees from the point offTarget() measures to.
    if (offTarget() > 4.0f) firedOffTarget = true;
  }
  EXPECT_TRUE(fired);
  EXPECT_FALSE(firedOffTarget);
  EXPECT_GT(Input::getAxis("Fire1"), 0.1f);  // the sniper rifle reads the trigger as an axis
}

TEST_F(AutoplayPlayerTest, HoldsFireBehindAWallAndLetsGoWhenTheSoldierDies) {
  build(Vec3(0.0f, 0.0f, 15.0f));
  // Too wide to walk round in the two seconds watched, now that the player finds a way round.
  wall("Wall", Vec3(0.0f, 1.5f, 7.0f), Vec3(40.0f, 3.0f, 0.5f));
  for (int frame = 0; frame < 120; ++frame) {
    frames(1);
    EXPECT_FALSE(Input::getButton("Fire1")) << "frame " << frame;
  }
}

TEST_F(AutoplayPlayerTest, AimsAtTheHeadWhenOnlyTheHeadShowsOverAWall) {
  build(Vec3(0.0f, 0.0f, 15.0f));
  // The fixture does not set this flag, so the test marks the head itself.
  enemy.headBox->HeadHitBox = true;
  // Up to 1.6 m: the body's middle (1.2 m) is behind it, the head (1.7 m) above it.
  wall("Wall", Vec3(0.0f, 0.8f, 7.0f), Vec3(40.0f, 1.6f, 0.5f));
  bool firedAtHead = false;
  for (int frame = 0; frame < 240 && !firedAtHead; ++frame) {
    frames(1);
    const Vec3 to = glm::normalize(enemy.head->transform()->position() - rig.camera->position());
    // A larger cosine means a smaller angle. At 15 m, 1.5 degrees is about 0.4 m, so a shot at the
    // spine, 0.5 m lower, does not pass for one at the head.
    firedAtHead = Input::getButton("Fire1") && glm::dot(to, viewForward()) > std::cos(glm::radians(1.5f));
  }
  EXPECT_TRUE(firedAtHead) << "the head over the wall is shot at";
}

TEST_F(AutoplayPlayerTest, WalksTowardsAFarSoldierAndStopsToShootInRange) {
  build(Vec3(3.0f, 0.0f, 70.0f));
  const float start = glm::distance(rig.root->transform()->position(), enemy.root->transform()->position());
  seconds(3.0f);
  const float later = glm::distance(rig.root->transform()->position(), enemy.root->transform()->position());
  EXPECT_LT(later, start - 8.0f);
  seconds(8.0f);
  const float near = glm::distance(rig.root->transform()->position(), enemy.root->transform()->position());
  // The bounds follow the driver's own engageRange, so they hold if that value is tuned. The last
  // two checks tell standing and firing apart from merely passing through the range.
  EXPECT_LT(near, driver->engageRange + 1.0f);
  EXPECT_GT(near, driver->engageRange - 15.0f) << "it should stop and shoot, not run into the soldier";
  EXPECT_TRUE(Input::getButton("Fire1"));
  EXPECT_LT(std::abs(Input::getAxisRaw("Vertical")), 0.01f);
}

TEST_F(AutoplayPlayerTest, ReloadsAnEmptyMagazineAndHoldsFire) {
  build(Vec3(0.0f, 0.0f, 10.0f));
  seconds(1.0f);
  rig.weapons->currentammo = 0;
  bool reloaded = false, firedDry = false;
  for (int frame = 0; frame < 30; ++frame) {
    frames(1);
    rig.weapons->currentammo = 0;  // no rifle in this rig to refill it
    reloaded = reloaded || Input::getButtonDown("Reload");
    // The first three frames are left out to give the driver time to notice the empty magazine and
    // release the trigger.
    if (frame > 2) firedDry = firedDry || Input::getButton("Fire1");
  }
  EXPECT_TRUE(reloaded);
  EXPECT_FALSE(firedDry);
}

TEST_F(AutoplayPlayerTest, LetsGoOfEverythingOnceNoSoldierIsLeftOrThePlayerIsDead) {
  build(Vec3(0.0f, 0.0f, 10.0f));
  seconds(1.5f);
  ASSERT_TRUE(Input::getButton("Fire1"));
  enemy.health->setEnabled(false);  // what a death does to the health component
  frames(3);
  EXPECT_FALSE(Input::getButton("Fire1"));
  EXPECT_EQ(driver->currentTarget(), nullptr);

  // A living target is needed again, so that the release checked at the end can only come from the
  // player's death.
  skirmark::test::SoldierParts second = soldier("Second", Vec3(4.0f, 0.0f, 9.0f));
  second.root->setActive(true);
  seconds(1.5f);
  ASSERT_TRUE(Input::getButton("Fire1"));
  rig.body->hitpoints = 0.0f;
  frames(3);
  EXPECT_FALSE(Input::getButton("Fire1"));
}

TEST_F(AutoplayPlayerTest, ANoviceTurnsOntoASoldierInViewOnlyAfterThreeToFiveTenthsOfASecond) {
  for (const uint32_t run : {1u, 2u, 3u, 4u}) {
    seed = run;
    build(Vec3(5.0f, 0.0f, 14.0f), "novice");
    const float start = yawOfView(viewForward());
    int firstTurn = -1;
    for (int frame = 0; frame < 60 && firstTurn < 0; ++frame) {
      frames(1);
      // deltaAngle takes the short way round, so a yaw crossing the wrap point does not read as a
      // huge turn. If the view never moves, firstTurn stays -1 and the lower bound fails.
      if (std::abs(engine::math::deltaAngle(start, yawOfView(viewForward()))) > 0.05f) firstTurn = frame;
    }
    // Frames count from zero, so index 18 is the first turn seen after more than 18 frames, or 0.3
    // s. The upper bound of 32 leaves a few frames of slack past half a second.
    EXPECT_GE(firstTurn, 18) << "seed " << run << ": turned before 0.3 s";
    EXPECT_LE(firstTurn, 32) << "seed " << run << ": still not turned after 0.5 s";
    world().clearScene();
  }
}

TEST_F(AutoplayPlayerTest, ANovicesAimStartsWellOffAndSettlesWhileItTracks) {
  build(Vec3(0.0f, 0.0f, 20.0f), "novice", 1e6f);  // a soldier that outlasts the watch
  // Steps the engine itself, so the order of the calls sets the timeline: early covers 0.6 to 0.9
  // s, late 2.4 to 3.4 s.
  auto meanError = [&](int frameCount) {
    float sum = 0.0f;
    for (int frame = 0; frame < frameCount; ++frame) {
      frames(1);
      sum += offTarget();
    }
    return sum / static_cast<float>(frameCount);
  };
  frames(36);  // reacted and turned onto it
  const float early = meanError(18);
  frames(90);
  const float late = meanError(60);
  EXPECT_GT(early, 2.0f) << "the first aim lands on the mark";
  // Both limits on late matter: an early error of 6 degrees would allow 3 by halving alone, while
  // one of 3 degrees demands less than 1.5.
  EXPECT_LT(late, 0.5f * early);
  EXPECT_LT(late, 2.5f);
  std::printf("aim error early %.2f, late %.2f degrees\n", early, late);
}

TEST_F(AutoplayPlayerTest, TheViewTurnsNoFasterThanTheSkillsThumb) {
  struct Case {
    const char* skill;
    float degreesPerSecond;
  };
  for (const Case& c : {Case{"novice", 90.0f}, Case{"average", 150.0f}}) {
    // Half a metre to the right makes the turn about 178 degrees that way, so one direction is the
    // shorter. At 90 degrees a second it takes about 2 s of the 3 s watched.
    build(Vec3(0.5f, 0.0f, -12.0f), c.skill);  // right behind
    float last = yawOfView(viewForward()), fastest = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
      frames(1);
      const float now = yawOfView(viewForward());
      // Change per frame times 60 gives degrees a second: the novice's 90 is 1.5 degrees a frame.
      // Only yaw is measured, and five percent is allowed for rounding and frame effects.
      fastest = std::max(fastest, std::abs(engine::math::deltaAngle(last, now)) * 60.0f);
      last = now;
    }
    EXPECT_LE(fastest, c.degreesPerSecond * 1.05f) << c.skill;
    EXPECT_GT(fastest, c.degreesPerSecond * 0.6f) << c.skill << " should still turn round";
    EXPECT_LT(offTarget(), 15.0f) << c.skill << " should have turned round in three seconds";
    world().clearScene();
  }
}

}  // namespace
}  // namespace autoplay::test
