/*
 * Sends made-up SDL events through the input module of a loaded level and checks when the mouse is
 * captured, what it does once captured and what lets it go. The fixture loads the level and keeps
 * its manager and the yaw component. The tests then send events, run frames so that the events
 * take effect, and read back the lock mode, the active panel, the time scale or the view angles.
 * State carries over within a test, so the order of clicks and keys matters: a test of looking or
 * releasing has to capture first.
 */
#include <gtest/gtest.h>

#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Slider.h"
#include "player/camerarotate.h"
#include "player/playerrotate.h"
#include "support/ShippedContentFixture.h"
#include "support/SdlEvents.h"

namespace player::test {
namespace {

using engine::CursorLockMode;
using engine::test::key;
using engine::test::mouseButton;
using engine::test::mouseMotion;
using engine::test::windowEvent;

// NukeArea level 1 as shipped, driven by the desktop's mouse and keys.
class MouseCaptureTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    // A fatal assertion inside a helper only leaves that helper, so this wrapper is what stops the
    // setup when the level fails to load.
    ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "NukeArea", 1));
    frames(5);
    level = GameManager::Instance();
    yaw = playerrotate::Instance();
    ASSERT_TRUE(level && yaw);
  }
  engine::InputModule& input() { return engine().module<engine::InputModule>(); }
  void send(const SDL_Event& e) { input().handleEvent(e); }
  // The press and the release go out on separate frames, so the game gets one frame with the key
  // down before it comes up.
  void tap(SDL_Scancode code) {
    send(key(code, true));
    frames(1);
    send(key(code, false));
    frames(1);
  }
  /// A click in the middle of the view, away from the HUD's buttons.
  void clickView() {
    send(mouseButton(SDL_BUTTON_LEFT, true, 640, 300));
    frames(1);
    send(mouseButton(SDL_BUTTON_LEFT, false, 640, 300));
    frames(1);
  }
  // `panel` is one of GameManager's constants. InPlay is an entry of the same array, so being back
  // in play is checked like a panel being open.
  bool showing(int panel) const { return level->reference[panel]->activeSelf(); }
  CursorLockMode lock() { return input().cursorLockMode(); }

  GameManager* level = nullptr;
  playerrotate* yaw = nullptr;
};

TEST_F(MouseCaptureTest, AClickCapturesAndTheMouseThenTurnsTheView) {
  EXPECT_NE(lock(), CursorLockMode::Locked) << "the mouse is free until the player clicks in";
  // The last check measures from this same reading, so the 200 pixels sent while the mouse is free
  // must add nothing. If they counted, the turn would come to 18 rather than 6.
  const float before = yaw->rotationX;
  send(mouseMotion(200, 0));
  frames(1);
  EXPECT_FLOAT_EQ(yaw->rotationX, before) << "a free mouse does not turn the view";

  send(mouseButton(SDL_BUTTON_LEFT, true, 640, 300));
  frames(1);
  // Read while the button is still down. The second press below repeats the same steps with the
  // mouse captured and has to give the opposite answer.
  EXPECT_FALSE(input().getButton("Fire1")) << "the click that captures does not fire";
  send(mouseButton(SDL_BUTTON_LEFT, false, 640, 300));
  frames(1);
  ASSERT_EQ(lock(), CursorLockMode::Locked);
  send(mouseButton(SDL_BUTTON_LEFT, true, 640, 300));
  frames(1);
  EXPECT_TRUE(input().getButton("Fire1")) << "captured, the left button fires";
  send(mouseButton(SDL_BUTTON_LEFT, false, 640, 300));
  send(mouseMotion(100, 0));
  frames(1);
  // 100 pixels × 0.03 axis units per pixel × the stored sensitivity (2 on a fresh install).
  EXPECT_NEAR(yaw->rotationX - before, 6.0f, 1e-3f);
}

TEST_F(MouseCaptureTest, TheSensitivitySliderSetsHowFarTheMouseTurnsBothWays) {
  engine::Slider* slider = yaw->SensitivityBar ? yaw->SensitivityBar->getComponent<engine::Slider>() : nullptr;
  ASSERT_NE(slider, nullptr);
  slider->setValue(3.5f);
  yaw->SensApply();
  camerarotate* pitch = camerarotate::Instance();
  ASSERT_NE(pitch, nullptr);
  clickView();
  // Both angles are read after the capturing click, so the differences below come from the one
  // motion event.
  const float yawBefore = yaw->rotationX, pitchBefore = pitch->rotationY;
  send(mouseMotion(100, -50));  // right and up
  frames(1);
  // 100 × 0.03 × 3.5 = 10.5 for the yaw and 50 × 0.03 × 3.5 = 5.25 for the pitch. SDL's y grows
  // downward, so a motion of -50 has to raise the pitch.
  EXPECT_NEAR(yaw->rotationX - yawBefore, 10.5f, 1e-3f);
  EXPECT_NEAR(pitch->rotationY - pitchBefore, 5.25f, 1e-3f);
}

TEST_F(MouseCaptureTest, EscReleasesAndPausesAndEscAgainResumesCaptured) {
  clickView();
  ASSERT_EQ(lock(), CursorLockMode::Locked);
  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_NE(lock(), CursorLockMode::Locked);
  EXPECT_TRUE(showing(GameManager::PausePanel));
  EXPECT_EQ(engine().clock().timeScale(), 0.0f);

  clickView();  // on the pause panel's Resume button: back in play, looking at once
  EXPECT_TRUE(showing(GameManager::InPlay));
  EXPECT_EQ(lock(), CursorLockMode::Locked);
  EXPECT_FALSE(input().getButton("Fire1")) << "the click on Resume does not fire";
  // Pauses once more so that the next Esc tests resuming by key, after the button has been tested.
  tap(SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(showing(GameManager::PausePanel));

  tap(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(showing(GameManager::InPlay));
  EXPECT_EQ(engine().clock().timeScale(), 1.0f);
  EXPECT_EQ(lock(), CursorLockMode::Locked);
}

TEST_F(MouseCaptureTest, ThePadsStartButtonPausesAndResumesLikeEsc) {
  // Pressed by binding name, with no click before it, so the lock at the end comes from resuming
  // and not from a captured click.
  input().scriptPress("Cancel");  // what Back and Start are bound to
  frames(2);
  EXPECT_TRUE(showing(GameManager::PausePanel));
  input().scriptPress("Cancel");
  frames(2);
  EXPECT_TRUE(showing(GameManager::InPlay));
  EXPECT_EQ(lock(), CursorLockMode::Locked);
}

TEST_F(MouseCaptureTest, LosingTheFocusPausesAndReleases) {
  clickView();
  // No release event is ever sent for W. "Vertical" can read as up at the end only if losing the
  // focus lets the key go.
  send(key(SDL_SCANCODE_W, true));
  frames(1);
  send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  frames(1);
  EXPECT_NE(lock(), CursorLockMode::Locked);
  EXPECT_TRUE(showing(GameManager::PausePanel));
  EXPECT_EQ(engine().clock().timeScale(), 0.0f);
  EXPECT_FALSE(input().getButton("Vertical")) << "keys held when the focus went are let go";
}

TEST_F(MouseCaptureTest, AnEndPanelFreesTheCursorForItsButtons) {
  clickView();
  ASSERT_EQ(lock(), CursorLockMode::Locked);
  // The panel is switched on directly, without losing the level, so the lock has to follow the
  // panel itself within a frame.
  level->EnableReference(GameManager::DefeatPanel);
  frames(1);
  EXPECT_NE(lock(), CursorLockMode::Locked);
}

}  // namespace
}  // namespace player::test
