// The shipped player and HUD in a shipped level: what a player sees in the first minute.
#include <gtest/gtest.h>

#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "platform/core/Objects.h"
#include "platform/input/InputScript.h"
#include "platform/ui/RectTransform.h"
#include "player/camerarotate.h"
#include "player/playercontroller.h"
#include "player/raycastfire.h"
#include "support/ShippedContentFixture.h"

namespace player::test {
namespace {

using namespace engine;

class PlayerInALevelTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "NukeArea", 1));
    frames(5);
    hud = InGameProperties::Instance();
    ASSERT_NE(hud, nullptr);
  }
  // One active part is enough for true, and false means every part is hidden. Empty entries are
  // skipped, and activeInHierarchy also counts a part as hidden when its parent is switched off.
  bool crosshairShown() const {
    for (const auto& part : hud->crossHair)
      if (part && part->activeInHierarchy()) return true;
    return false;
  }
  InGameProperties* hud = nullptr;
};

TEST_F(PlayerInALevelTest, AimingDownTheSightsShowsACentredDotWhereTheShotsGo) {
  ASSERT_TRUE(hud->aimDot);
  EXPECT_FALSE(hud->aimDot->activeSelf());
  EXPECT_TRUE(crosshairShown());
  InputScript::hold("Aim");
  seconds(1.0f);
  EXPECT_TRUE(hud->aimDot->activeInHierarchy());
  EXPECT_FALSE(crosshairShown());
  const auto* dot = hud->aimDot->getComponent<RectTransform>();
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->anchorMin, Vec2(0.5f));
  EXPECT_EQ(dot->anchoredPosition, Vec2(0.0f));

  // The rounds leave along the view's centre line, through the dot.
  const Transform* view = camerarotate::Instance()->transform();
  // Counted so that the loop can't pass by finding nothing: exactly one firer must be active while
  // aiming.
  int firers = 0;
  for (raycastfire* firer : findObjectsOfType<raycastfire>()) {
    if (!firer->gameObject()->activeInHierarchy()) continue;
    ++firers;
    const Transform* t = firer->transform();
    EXPECT_GT(glm::dot(t->forward(), view->forward()), 0.9999f);
    const Vec3 off = t->position() - view->position();
    // Taking away the part of the offset that lies along the view leaves the sideways distance. A
    // muzzle 0.5 ahead and 0.005 to the right gives 0.005 and passes, since how far ahead it sits
    // doesn't matter.
    EXPECT_LT(glm::length(off - view->forward() * glm::dot(off, view->forward())), 0.01f);
  }
  EXPECT_EQ(firers, 1);

  InputScript::release("Aim");
  seconds(0.5f);
  // The dot and the crosshair must swap back, so that one of them is shown at a time.
  EXPECT_FALSE(hud->aimDot->activeSelf());
  EXPECT_TRUE(crosshairShown());
}

TEST_F(PlayerInALevelTest, UnderSteadyFireThePainFlashComesAndGoesAndTheViewStaysOnTheAim) {
  auto* body = findObjectOfType<playercontroller>();
  ASSERT_TRUE(body && body->painflashtexture);
  GameObject* flash = body->painflashtexture.get();
  const float pitchBefore = camerarotate::Instance()->rotationY;
  int framesTinted = 0, framesRun = 0;
  // A hit of 20 every second for ten seconds.
  for (int hit = 0; hit < 10; ++hit) {
    body->Damage(20.0f);
    // Ten hits of 60 frames make 600 frames, so fewer than 300 may be tinted. The flash has to be
    // gone for a good part of each second between hits.
    for (int f = 0; f < 60; ++f, ++framesRun) {
      frames(1);
      if (flash->activeInHierarchy()) ++framesTinted;
    }
  }
  EXPECT_LT(framesTinted, framesRun / 2) << "the screen was tinted most of the time";
  EXPECT_GT(framesTinted, 0);
  // Every hit kicks the view. Ten kicks must settle back to within 0.05 of the starting pitch, so
  // even a small remainder per hit would add up and fail here.
  EXPECT_NEAR(camerarotate::Instance()->rotationY, pitchBefore, 0.05f);
}

TEST_F(PlayerInALevelTest, TheCrosshairShowsOnlyInPlayNeverOverAPanelOrTheEndWords) {
  GameManager* run = GameManager::Instance();
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(crosshairShown());
  run->Pause();
  frames(1);
  EXPECT_FALSE(crosshairShown()) << "on the pause panel";
  run->Resume();
  frames(1);
  EXPECT_TRUE(crosshairShown());
  // Only the end words are switched on here, with no panel opened, so they have to hide the
  // crosshair on their own.
  run->defeatEffect->setActive(true);  // "YOU DIED"
  frames(1);
  EXPECT_FALSE(crosshairShown());
  // Switched off again before the victory panel opens, so that the last check tests the panel
  // alone.
  run->defeatEffect->setActive(false);
  run->EnableReference(GameManager::VictoryPanel);
  frames(1);
  EXPECT_FALSE(crosshairShown());
}

}  // namespace
}  // namespace player::test
