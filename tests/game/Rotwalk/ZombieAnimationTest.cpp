// The shipped zombies' bodies as a player sees them: feet that stay where they land at the
// agent's pace, a step sound on each foot, and a ragdoll that starts from the last pose.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "Rotwalk/ZombieAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Objects.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "support/ContentFixture.h"
#include "support/PlantedFeet.h"
#include "support/PlayerRig.h"
#include "ZombieRangeFixture.h"

namespace rotwalk::test {
namespace {

using engine::Transform;
using engine::Vec3;

// Puts shipped zombie templates on a bare floor and lets the test play the part of their mind and
// navigation, so that speed and animation input are known exactly.
class ZombieAnimationTest : public engine::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // Centred at y -0.5 and 1 m thick, the floor has its top at y 0, the height at which puppets
    // are placed.
    player::test::box(world(), "Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(200.0f, 1.0f, 200.0f));
  }

  /// A shipped zombie moved by the test, its controller told to walk or run as the mind would.
  engine::GameObject* puppet(const std::string& kind) {
    // The state manager and the agent are disabled before the zombie is activated, so neither
    // competes with the test for its position or its animator values.
    engine::GameObject* tmpl = engine().assets().templateRoot("templates/zombies/" + kind + ".json");
    engine::GameObject* z = engine::instantiate(tmpl, {0, 0, 0}, engine::Quat(1, 0, 0, 0));
    z->getComponent<Rotwalk::RotwalkZombieStateManager>()->setEnabled(false);
    z->getComponent<engine::NavMeshAgent>()->setEnabled(false);
    z->setActive(true);
    return z;
  }

  // Moves the zombie along +Z in steps of 1/60 s: 1.5 s is 90 frames, each advancing it by speed /
  // 60. Speed and `vertical` are independent here, so the caller must pass a pair that belongs
  // together or the feet will slide. `eachFrame` runs after the frame and so sees the pose that
  // frame produced.
  void walk(engine::GameObject* z, float speed, float vertical, float time,
            const std::function<void()>& eachFrame = {}) {
    auto* anim = z->getComponent<engine::Animator>();
    const int n = static_cast<int>(time * 60.0f);
    for (int i = 0; i < n; ++i) {
      anim->setFloat("Vertical", vertical);
      z->transform()->setPosition(z->transform()->position() + Vec3(0, 0, speed / 60.0f));
      frames(1);
      if (eachFrame) eachFrame();
    }
  }
};

// Moves each zombie at the speed its gait is meant for and measures how far feet near the ground
// slide.
TEST_F(ZombieAnimationTest, APlantedFootStaysPutAtTheAgentsPace) {
  struct Case {
    const char* kind;
    float vertical;  // 1 walks, 2 runs
  };
  for (const Case& c : {Case{"walker", 1.0f}, Case{"walker", 2.0f}, Case{"runner", 1.0f}, Case{"runner", 2.0f},
                        Case{"brute", 1.0f}}) {
    SCOPED_TRACE(std::string(c.kind) + (c.vertical > 1.5f ? " running" : " walking"));
    engine::GameObject* z = puppet(c.kind);
    auto* mgr = z->getComponent<Rotwalk::RotwalkZombieStateManager>();
    // Running covers ground at 1.8 times zombieSpeed, although the animator's value for it is 2.
    const float speed = mgr->zombieSpeed * (c.vertical > 1.5f ? 1.8f : 1.0f);
    const float size = z->getComponent<Rotwalk::ZombieAnimation>()->size;
    // These 90 frames are not sampled, which leaves the start of the movement out of the
    // measurement.
    walk(z, speed, c.vertical, 1.5f);
    // An ankle at its standing height is a foot on the ground.
    engine::test::PlantedFeet feet(0.083f * size);
    // Hides the fixture's frames() in this scope, which is why the call at the end of the loop
    // needs `this->`. The sampled walk lasts 180 frames, so planted() has to exceed 45.
    int frames = 0;
    walk(z, speed, c.vertical, 3.0f, [&] {
      ++frames;
      feet.sample({z->transform()->findDeep("mixamorig:LeftFoot"), z->transform()->findDeep("mixamorig:RightFoot")},
                  1.0f / 60.0f);
    });
    EXPECT_GT(feet.planted(), frames / 4) << "feet are down for much of the stride";
    EXPECT_LE(feet.worst(), 0.15f) << "a planted foot slides";
    engine::destroy(z);
    this->frames(1);
  }
}

// Compares bone rotations half a second apart, then counts step sounds over a longer walk.
TEST_F(ZombieAnimationTest, EveryLimbBendsInThreePartsAndStepsSoundOnTheFeet) {
  engine::GameObject* z = puppet("walker");
  auto* sounds = z->getComponent<Rotwalk::ZombieAnimation>();
  std::map<std::string, engine::Quat> first;
  const char* bones[] = {"Spine", "Spine2", "Neck", "Head", "LeftArm", "LeftForeArm", "LeftHand",
                         "RightForeArm", "LeftUpLeg", "LeftLeg", "LeftFoot", "RightLeg"};
  walk(z, 1.0f, 1.0f, 0.2f);
  // Local rotations are compared, so a bone cannot pass merely because its parent turned.
  for (const char* b : bones) first[b] = z->transform()->findDeep(std::string("mixamorig:") + b)->localRotation();
  const int before = sounds->eventSounds();
  walk(z, 1.0f, 1.0f, 0.5f);
  for (const char* b : bones) {
    const engine::Quat now = z->transform()->findDeep(std::string("mixamorig:") + b)->localRotation();
    // The absolute value is taken because q and -q are the same rotation. A dot product of 0.99999
    // is a turn of about half a degree, so each bone has to turn at least that far.
    EXPECT_LT(std::abs(glm::dot(now, first[b])), 0.99999f) << b << " moves with the shamble";
  }
  walk(z, 1.0f, 1.0f, 3.0f);
  // The shamble's cycle is 1.5 s at its own pace of 0.9 m/s: about two steps a second at 1 m/s.
  EXPECT_GE(sounds->eventSounds() - before, 5);
  // `before` was read ahead of the last two walks, so both bounds cover 0.5 + 3.0 = 3.5 s.
  EXPECT_LE(sounds->eventSounds() - before, 10);
}

// Brackets each clip's event between two moments: Death must still be silent at 0.55 s and have
// sounded exactly once by 0.85 s. Each case uses a new zombie, so no clip starts from the state
// another left behind.
TEST_F(ZombieAnimationTest, AttacksSnarlAndFallsThudOnTheirClipsEvents) {
  struct Case {
    const char* trigger;
    float before, after;  // seconds into the clip just before and after its event
  };
  for (const Case& c : {Case{"Attack", 0.1f, 0.25f}, Case{"Attack 2", 0.1f, 0.25f}, Case{"Death", 0.55f, 0.85f}}) {
    SCOPED_TRACE(c.trigger);
    engine::GameObject* z = puppet("walker");
    auto* sounds = z->getComponent<Rotwalk::ZombieAnimation>();
    auto* anim = z->getComponent<engine::Animator>();
    frames(30);
    // Set ahead of the trigger, so that the value is in place when the animator reacts to Death.
    anim->setInt("DeathID", 1);
    anim->setTrigger(c.trigger);
    const int start = sounds->eventSounds();
    // Both waits count from the trigger, so the second one adds only the difference, 0.15 s for
    // the attacks.
    seconds(c.before);
    EXPECT_EQ(sounds->eventSounds(), start) << "nothing before the event";
    seconds(c.after - c.before);
    EXPECT_EQ(sounds->eventSounds(), start + 1) << "one sound on the event";
    engine::destroy(z);
    frames(1);
  }
}

// The expected intervals treat the eye as standing at the origin and looking along +Z. In front,
// the interval grows with distance: 1 at 8 m, 2 at 30 m, 3 at about 60 m. Behind the eye it is 3
// at about 6 m but still 1 at about 3.2 m, so a zombie close by keeps its full rate even out of
// view.
TEST_F(ZombieAnimationTest, FarOrBehindTheEyeTheClipsStepLessOften) {
  engine::GameObject* eye = create("Eye");
  eye->setTag("MainCamera");
  eye->addComponent<engine::Camera>();
  engine::GameObject* z = puppet("walker");
  auto* anim = z->getComponent<engine::Animator>();
  struct Case {
    Vec3 at;
    int interval;
  };
  for (const Case& c : {Case{{0, 0, 8}, 1}, Case{{0, 0, 30}, 2}, Case{{5, 0, 60}, 3}, Case{{1, 0, -6}, 3},
                        Case{{3, 0, -1}, 1}}) {
    SCOPED_TRACE(c.at.z);
    z->transform()->setPosition(c.at);
    // Lets the interval be worked out again for the new position before it is read.
    frames(2);
    EXPECT_EQ(anim->updateInterval(), c.interval);
  }
}

// Uses a live zombie of the range instead of a puppet, because the state manager has to carry out
// the death.
TEST_F(ZombieRangeFixture, ARagdollDeathStartsFromTheLastPoseWithoutAJump) {
  RotwalkZombieStateManager* walker = zombie("RangeWalker");
  walker->ZombieHealthStats._DeathType = Rotwalk::DeathType::Ragdoll;
  seconds(1.0f);  // out on its patrol, mid-stride
  std::map<Transform*, Vec3> before;
  // Records where each ragdoll body's bone is just before the hit. The map is keyed by transform,
  // so bodies sharing a bone would count once.
  for (const auto& body : walker->AllChildRBodies) before[body->transform()] = body->transform()->position();
  ASSERT_GE(before.size(), 11u) << "hips, spine, head and two bodies per arm and leg";
  walker->ZombieHealthStats.onDamage(1000.0f);
  frames(1);
  for (const auto& [bone, at] : before) {
    SCOPED_TRACE(bone->gameObject()->name());
    // One frame of free fall at 60 frames a second is only about 3 mm, so 5 cm leaves room for
    // real motion but not for a body starting from another pose.
    EXPECT_LT(glm::length(bone->position() - at), 0.05f) << "the fall starts where the pose was";
  }
}

}  // namespace
}  // namespace rotwalk::test
