/*
 * Exercises the camera shake alone and then the zombie blow that sets it off. A shake moves the
 * camera at random around its resting place, so the tests check bounds while it runs and exact
 * equality once it has ended. The blow adds a hand sign, an overlay and a hit sound, each of which
 * must clean up after itself or be left out when its parts are not there.
 */
#include <gtest/gtest.h>

#include "game_flow/InGameProperties.h"
#include "game_flow/ShakeCameraZombieHit.h"
#include "game_flow/cameraShake.h"
#include "platform/audio/SoundSynth.h"
#include "support/EngineFixture.h"

namespace gameflow::test {
namespace {

using engine::GameObject;
using engine::Vec3;

class ShakeCameraZombieHitTest : public engine::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* camera = create("Camera");
    // The rest position is set before the shake component is added, so the component cannot pick
    // up any other position as its rest.
    camera->transform()->setLocalPosition(kRest);
    shake = camera->addComponent<cameraShake>();
  }

  /// Steps frames for `s` seconds of game time, checking every shaken position.
  void shakeFor(float s) {
    // Each frame's offset may reach 0.08 on x and y, with a sliver more for float rounding, and z
    // must not move at all. With the rest at height 1.6, y stays between 1.52 and 1.68. The rest
    // has x = 0, so x is compared directly.
    const float until = engine().clock().time() + s;
    while (engine().clock().time() < until) {
      engine().step();
      const Vec3 p = shake->transform()->localPosition();
      EXPECT_LE(std::abs(p.x), 0.08f + 1e-6f);
      EXPECT_LE(std::abs(p.y - kRest.y), 0.08f + 1e-6f);
      EXPECT_EQ(p.z, kRest.z);
    }
  }

  static constexpr Vec3 kRest{0.0f, 1.6f, 0.2f};
  cameraShake* shake = nullptr;
};

// About 0.2 seconds after the start the camera must be exactly at rest again; being merely close
// would let small errors add up over many blows.
TEST_F(ShakeCameraZombieHitTest, ShakeJittersAboutTheRestAndReturnsToIt) {
  shake->ShakeStart();
  frames(1);
  EXPECT_NE(shake->transform()->localPosition(), kRest);
  shakeFor(0.1f);
  seconds(0.1f);
  EXPECT_EQ(shake->transform()->localPosition(), kRest);
}

// The second shake begins while the camera is off its rest. If it took that shaken position as the
// place to return to, the final comparison would fail.
TEST_F(ShakeCameraZombieHitTest, OverlappingShakesStillReturnToTheRest) {
  shake->ShakeStart();
  shakeFor(0.05f);
  shake->ShakeStart();
  shakeFor(0.05f);
  seconds(0.3f);
  EXPECT_EQ(shake->transform()->localPosition(), kRest);
}

// Covers the full effect of one blow, then its clean-up after the attacker has gone.
TEST_F(ShakeCameraZombieHitTest, ABlowShakesShowsTheHandSignAndPlaysAHitSound) {
  auto* hud = create("Hud")->addComponent<InGameProperties>();
  GameObject* canvas = create("Canvas");
  GameObject* sign = create("HandSign");
  sign->transform()->setParent(canvas->transform());
  // The sign serves as a template under the canvas, so the canvas starts with exactly one child.
  sign->setActive(false);
  GameObject* overlay = create("ZombieOverlay");
  overlay->setActive(false);
  hud->canvas = canvas->transform();
  hud->ZombieHandSign = sign->transform();
  hud->indicatorForZombies = overlay->transform();

  GameObject* zombie = create("Zombie");
  auto* hit = zombie->addComponent<ShakeCameraZombieHit>();
  hit->source = zombie->addComponent<engine::AudioSource>();
  hit->hitSounds.push_back({"synth/zombie_bite_1", engine::SoundSynth::make("synth/zombie_bite_1")});

  hit->attackIndicator();
  frames(1);
  EXPECT_NE(shake->transform()->localPosition(), kRest);
  EXPECT_TRUE(overlay->activeSelf());
  // The hidden template plus the copy made for this blow; the count falls back to 1 when the copy
  // is removed.
  EXPECT_EQ(canvas->transform()->childCount(), 2);
  EXPECT_TRUE(hit->source->isPlaying());

  // The hand sign outlives the zombie that threw the blow.
  engine::destroy(zombie);
  // By now the overlay, the copied sign and the shake must all have finished, although the object
  // that started them was destroyed.
  seconds(0.6f);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(canvas->transform()->childCount(), 1);
  EXPECT_EQ(shake->transform()->localPosition(), kRest);
}

// There is no audio source, clip or InGameProperties object in this scene, so the blow has to skip
// those parts and still reach the camera.
TEST_F(ShakeCameraZombieHitTest, ABlowWithoutSoundsOrHudStillShakes) {
  auto* hit = create("Zombie")->addComponent<ShakeCameraZombieHit>();
  hit->attackIndicator();
  frames(1);
  EXPECT_NE(shake->transform()->localPosition(), kRest);
}

}  // namespace
}  // namespace gameflow::test
