// The first-person reloads and bolt as the shipped clips play them: the hands do the work, the
// magazine comes out in the support hand and the trigger hand rides the bolt's knob.
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/ClipPlayer.h"
#include "platform/core/Objects.h"
#include "support/ContentFixture.h"

namespace player::test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

class WeaponHandsTest : public engine::test::ContentFixture {
 protected:
  /// A shipped weapon on its own, its clip player under the test's hand and its script off.
  GameObject* weapon(const std::string& name) {
    GameObject* w = engine::instantiate(engine().assets().templateRoot("templates/weapons/" + name + ".json"));
    for (const auto& c : w->components())
      if (c.get() != w->getComponent<engine::ClipPlayer>()) c->setEnabled(false);
    w->setActive(true);
    frames(1);
    return w;
  }
};

TEST_F(WeaponHandsTest, AReloadTakesTheMagazineOutAndBackInTheSupportHand) {
  for (const char* name : {"ranger_ar", "vector_smg", "tempest_ar", "bulwark_lmg", "warden_dmr", "havoc_shotgun",
                           "scout_carbine", "bolt_rifle"}) {
    for (const char* clip : {"reload", "reload2"}) {
      SCOPED_TRACE(std::string(name) + " " + clip);
      GameObject* w = weapon(name);
      auto* clips = w->getComponent<engine::ClipPlayer>();
      Transform* hand = w->transform()->findDeep("SupportHand");
      Transform* mag = w->transform()->findDeep("Magazine");
      ASSERT_TRUE(hand && mag);
      const Vec3 handRest = hand->localPosition();
      const Vec3 magRest = mag->localPosition();
      if (!clips->play(clip)) continue;  // the bolt rifle has one reload
      float lowest = 0.0f, farthest = 0.0f, handTravel = 0.0f;
      for (int i = 0; i < 400 && clips->isPlaying(); ++i) {
        frames(1);
        const float out = magRest.y - mag->localPosition().y;
        lowest = std::max(lowest, out);
        handTravel = std::max(handTravel, glm::length(hand->localPosition() - handRest));
        // While the magazine is well out of the gun, the hand has it.
        if (out > 0.05f) farthest = std::max(farthest, glm::distance(hand->position(), mag->position()));
      }
      EXPECT_GT(lowest, 0.1f) << "the magazine comes out";
      EXPECT_GT(handTravel, 0.2f) << "the hand leaves the fore-end";
      EXPECT_LT(farthest, 0.09f) << "the magazine is in the hand";
      frames(2);
      EXPECT_LT(glm::length(hand->localPosition() - handRest), 0.01f) << "back on the fore-end";
      engine::destroy(w);
      frames(1);
    }
  }
}

TEST_F(WeaponHandsTest, TheBoltIsWorkedByTheTriggerHandOnItsKnob) {
  GameObject* w = weapon("bolt_rifle");
  auto* clips = w->getComponent<engine::ClipPlayer>();
  Transform* hand = w->transform()->findDeep("TriggerHand");
  Transform* knob = w->transform()->findDeep("BoltKnob");
  ASSERT_TRUE(hand && knob);
  ASSERT_TRUE(clips->play("bolt"));
  float worst = 0.0f;
  int held = 0;
  for (int i = 0; i < 200 && clips->isPlaying(); ++i) {
    frames(1);
    const float t = i / 60.0f;
    if (t > 0.17f && t < 0.75f) {
      worst = std::max(worst, glm::distance(hand->position(), knob->position()));
      ++held;
    }
  }
  EXPECT_GT(held, 20);
  EXPECT_LT(worst, 0.06f) << "the hand stays on the knob while the bolt goes back and home";
}

}  // namespace
}  // namespace player::test
