// The shipped soldier's animation as a player sees it: feet that stay where they land, a chest
// that aims while the legs walk elsewhere, and a ragdoll that starts from the last pose.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Skirmark/BaseScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/SoldierAnimation.h"
#include "Skirmark/SoundScript.h"
#include "Skirmark/TargetScript.h"
#include "platform/core/Objects.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "support/ContentFixture.h"
#include "support/PlantedFeet.h"
#include "support/PlayerRig.h"

namespace skirmark::test {
namespace {

using engine::Transform;
using engine::Vec3;

class SoldierAnimationTest : public engine::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    player::test::box(world(), "Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(200.0f, 1.0f, 200.0f));
  }

  /// A shipped soldier whose body is moved by the test, not by its mind or the navmesh.
  engine::GameObject* puppet(const char* path = "templates/soldiers/soldier_A.json") {
    engine::GameObject* tmpl = engine().assets().templateRoot(path);
    engine::GameObject* s = engine::instantiate(tmpl, {0, 0, 0}, engine::Quat(1, 0, 0, 0));
    s->getComponent<Skirmark::BaseScript>()->setEnabled(false);
    s->getComponent<engine::NavMeshAgent>()->setEnabled(false);
    s->setActive(true);
    return s;
  }

  /// Moves the soldier along `direction` at `speed` for `time` seconds, facing `facing`.
  void walk(engine::GameObject* s, const Vec3& velocity, float time, const std::function<void()>& eachFrame = {}) {
    const int n = static_cast<int>(time * 60.0f);
    for (int i = 0; i < n; ++i) {
      s->transform()->setPosition(s->transform()->position() + velocity / 60.0f);
      frames(1);
      if (eachFrame) eachFrame();
    }
  }

  static Transform* bone(engine::GameObject* s, const std::string& name) {
    return s->transform()->findDeep("mixamorig:" + name);
  }
};

TEST_F(SoldierAnimationTest, APlantedFootStaysPutAtEveryPace) {
  engine::GameObject* s = puppet();
  const float walkSpeed = s->getComponent<Skirmark::BaseScript>()->walkSpeed;
  const float runSpeed = s->getComponent<Skirmark::BaseScript>()->runSpeed;
  auto* animation = s->getComponent<Skirmark::SoldierAnimation>();
  for (float speed : {1.2f, walkSpeed, runSpeed}) {
    SCOPED_TRACE(speed);
    walk(s, {0, 0, speed}, 1.5f);  // into the gait
    EXPECT_NE(animation->gait(), 0) << "walking, not standing";
    engine::test::PlantedFeet feet(0.083f);
    int frames = 0;
    walk(s, {0, 0, speed}, 3.0f, [&] {
      ++frames;
      feet.sample({bone(s, "LeftFoot"), bone(s, "RightFoot")}, 1.0f / 60.0f);
    });
    EXPECT_GT(feet.planted(), frames / 3) << "feet are down for much of the stride";
    EXPECT_LE(feet.worst(), 0.15f) << "a planted foot slides";
  }
}

TEST_F(SoldierAnimationTest, StepsAndReloadClicksSoundOnTheirClipsEvents) {
  engine::GameObject* s = puppet();
  auto* sounds = s->getComponent<Skirmark::SoundScript>();
  walk(s, {0, 0, 1.2f}, 1.0f);
  const int before = sounds->eventSounds();
  // 3 s at 1.2 m/s is 3.6 walk cycles of the clip authored for 1.1 m/s: about seven steps.
  walk(s, {0, 0, 1.2f}, 3.0f);
  const int steps = sounds->eventSounds() - before;
  EXPECT_GE(steps, 6);
  EXPECT_LE(steps, 8);
  frames(30);  // standing: no steps
  const int standing = sounds->eventSounds();
  frames(60);
  EXPECT_EQ(sounds->eventSounds(), standing);
  auto* gun = s->getComponentInChildren<Skirmark::GunScript>();
  gun->fireOnce(s->transform()->position() + Vec3(0, 1.4f, 10));  // one round spent
  gun->Reload();
  seconds(2.6f);
  EXPECT_EQ(sounds->eventSounds() - standing, 3) << "magazine out, in, slapped home";
}

TEST_F(SoldierAnimationTest, TheChestAimsAtTheTargetWhileTheLegsWalkAnotherWay) {
  engine::GameObject* s = puppet();
  engine::GameObject* enemy = create("Enemy");
  enemy->setTag("Player");
  auto* target = s->getComponent<Skirmark::TargetScript>();
  Transform* chest = bone(s, "Spine2");
  for (const Vec3 side : {Vec3(8, 0, 0), Vec3(-6, 1.5f, 3), Vec3(0, -0.5f, 9)}) {
    SCOPED_TRACE(testing::Message() << side.x << "," << side.y << "," << side.z);
    float worst = 0.0f;
    int frame = 0;
    walk(s, {0, 0, 3}, 2.5f, [&] {
      // Where the enemy will be when the next frame aims.
      enemy->transform()->setPosition(s->transform()->position() + Vec3(0, 1.4f, 3.0f / 60.0f) + side);
      target->CheckForLOSAwareness(true);
      if (++frame < 30) return;  // turning onto it
      const Vec3 to = target->aimPoint() - chest->position();
      worst = std::max(worst, engine::math::angle(chest->forward(), to));
    });
    ASSERT_TRUE(target->aware());
    // A target straight ahead is aimed at too; the legs keep walking forward.
    EXPECT_LT(worst, 4.0f) << "degrees between the chest's facing and the target";
    EXPECT_NEAR(engine::math::angle(s->transform()->forward(), Vec3(0, 0, 1)), 0.0f, 1e-3f);
  }
}

TEST_F(SoldierAnimationTest, DeathHandsTheLastPoseToTheRagdollWithoutAJump) {
  for (const char* path : {"templates/soldiers/soldier_A.json", "templates/soldiers/soldier_D.json",
                           "templates/soldiers/tdm_ally.json"}) {
    SCOPED_TRACE(path);
    engine::GameObject* s = puppet(path);
    // Walked, then stopped and aiming: a limb still swinging would carry its own speed into
    // the fall, which is motion, not a jump.
    walk(s, {0, 0, 3}, 1.3f);
    frames(60);
    std::vector<std::pair<Transform*, Vec3>> pose;
    std::function<void(Transform*)> collect = [&](Transform* t) {
      if (t->gameObject()->name().rfind("mixamorig:", 0) == 0) pose.push_back({t, t->position()});
      for (Transform* c : t->children()) collect(c);
    };
    collect(bone(s, "Hips"));
    ASSERT_GE(pose.size(), 17u) << "hips, spine, chest, neck, head, three parts per arm and leg";
    s->getComponent<Skirmark::HealthScript>()->Damage(10000.0f);
    // The first frames of the fall start from the pose; only gravity has moved it yet.
    for (int frame = 0; frame < 3; ++frame) {
      frames(1);
      for (const auto& [t, at] : pose)
        EXPECT_LT(glm::distance(t->position(), at), 0.03f) << t->gameObject()->name() << " frame " << frame;
    }
    seconds(2.0f);
    EXPECT_LT(bone(s, "Head")->position().y, 0.8f) << "the body falls";
    engine::destroy(s);
    frames(1);
  }
}

}  // namespace
}  // namespace skirmark::test
