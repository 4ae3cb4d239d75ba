/*
 * Feeds hand-made SDL events or scripted input to the input module, advances the engine by whole
 * frames, and reads the result back by control or key name. Events sent between two frames take
 * effect in the next one, so each check follows a call to frames(). Press and release edges, wheel
 * notches and mouse movement last a single frame, while held buttons and stick positions stay
 * until something changes them. The cursor lock is shared state that decides whether the mouse
 * plays, and tests that need it set it before sending mouse events.
 */
#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputScript.h"
#include "support/EngineFixture.h"
#include "support/SdlEvents.h"

namespace engine::test {
namespace {

SDL_Event padButton(SDL_GameControllerButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  // The button, axis and removal events in these tests carry the same id 3, so they all speak of
  // one pad.
  e.cbutton.which = 3;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}
SDL_Event padAxis(SDL_GameControllerAxis a, int value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = 3;
  e.caxis.axis = static_cast<Uint8>(a);
  e.caxis.value = static_cast<Sint16>(value);
  return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1 on both axes, unlike the pixel
// positions of mouse events.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class InputMappingTest : public EngineFixture {
 protected:
  InputModule& input() { return engine().module<InputModule>(); }
  void send(const SDL_Event& e) { input().handleEvent(e); }
};

// One row of the table: an input that can be pressed or let go on demand, and each control that
// has to follow it. A single input may drive several controls, as the right mouse button does with
// Aim and Fire2.
struct Mapping {
  std::string device;
  std::function<SDL_Event(bool down)> event;
  std::vector<std::string> controls;
  float raw;  // axis value while held
};

TEST_F(InputMappingTest, EachDeviceInputDrivesItsNamedControls) {
  input().setCursorLockMode(CursorLockMode::Locked);  // in play the mouse buttons fire
  // These helpers return functions that build the event later. The inner lambda copies the code,
  // because the outer call's parameter is gone by the time the table is walked.
  auto k = [](SDL_Scancode c) { return [c](bool d) { return key(c, d); }; };
  auto m = [](int b) { return [b](bool d) { return mouseButton(b, d); }; };
  auto p = [](SDL_GameControllerButton b) { return [b](bool d) { return padButton(b, d); }; };
  // An axis has no up event, so letting go is a second motion event with value 0.
  auto axis = [](SDL_GameControllerAxis a, int v) { return [a, v](bool d) { return padAxis(a, d ? v : 0); }; };
  const std::vector<Mapping> table = {
      {"W", k(SDL_SCANCODE_W), {"Vertical"}, 1},
      {"S", k(SDL_SCANCODE_S), {"Vertical"}, -1},
      {"Up", k(SDL_SCANCODE_UP), {"Vertical"}, 1},
      {"Down", k(SDL_SCANCODE_DOWN), {"Vertical"}, -1},
      {"A", k(SDL_SCANCODE_A), {"Horizontal"}, -1},
      {"D", k(SDL_SCANCODE_D), {"Horizontal"}, 1},
      {"Left", k(SDL_SCANCODE_LEFT), {"Horizontal"}, -1},
      {"Right", k(SDL_SCANCODE_RIGHT), {"Horizontal"}, 1},
      {"Space", k(SDL_SCANCODE_SPACE), {"Jump"}, 1},
      {"C", k(SDL_SCANCODE_C), {"Crouch"}, 1},
      {"R", k(SDL_SCANCODE_R), {"Reload"}, 1},
      {"G", k(SDL_SCANCODE_G), {"ThrowGrenade"}, 1},
      {"V", k(SDL_SCANCODE_V), {"Melee"}, 1},
      {"F", k(SDL_SCANCODE_F), {"Knife"}, 1},
      {"LeftShift", k(SDL_SCANCODE_LSHIFT), {"Sprint"}, 1},
      {"Esc", k(SDL_SCANCODE_ESCAPE), {"Cancel"}, 1},
      {"phone back key", k(SDL_SCANCODE_AC_BACK), {"Cancel"}, 1},
      {"left mouse", m(SDL_BUTTON_LEFT), {"Fire1"}, 1},
      {"right mouse", m(SDL_BUTTON_RIGHT), {"Aim", "Fire2"}, 1},
      {"pad A", p(SDL_CONTROLLER_BUTTON_A), {"Jump"}, 1},
      {"pad B", p(SDL_CONTROLLER_BUTTON_B), {"Crouch"}, 1},
      {"pad X", p(SDL_CONTROLLER_BUTTON_X), {"Reload"}, 1},
      {"pad Y", p(SDL_CONTROLLER_BUTTON_Y), {"ThrowGrenade"}, 1},
      {"pad right shoulder", p(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), {"Melee", "ZoomIn"}, 1},
      {"pad left shoulder", p(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), {"Knife", "ZoomOut"}, 1},
      {"pad left stick click", p(SDL_CONTROLLER_BUTTON_LEFTSTICK), {"Sprint"}, 1},
      {"pad back", p(SDL_CONTROLLER_BUTTON_BACK), {"Cancel"}, 1},
      {"pad right trigger", axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), {"Fire1"}, 1},
      {"pad left trigger", axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), {"Aim", "Fire2"}, 1},
  };
  // Each row runs four frames: pressed, still held, released, idle. The last two matter to the
  // next row as well: W and S both drive Vertical, and a W left down would cancel the S that
  // follows it.
  for (const Mapping& row : table) {
    SCOPED_TRACE(row.device);
    send(row.event(true));
    frames(1);
    for (const std::string& c : row.controls) {
      SCOPED_TRACE(c);
      EXPECT_TRUE(Input::getButton(c));
      EXPECT_TRUE(Input::getButtonDown(c));
      // The button reading ignores the sign: S holds Vertical down just as W does, and only the
      // axis tells them apart with -1 and 1.
      EXPECT_FLOAT_EQ(Input::getAxisRaw(c), row.raw);
    }
    frames(1);
    for (const std::string& c : row.controls) {
      EXPECT_TRUE(Input::getButton(c)) << c << " still held";
      EXPECT_FALSE(Input::getButtonDown(c)) << c << " pressed only in the first frame";
    }
    send(row.event(false));
    frames(1);
    for (const std::string& c : row.controls) {
      EXPECT_FALSE(Input::getButton(c)) << c;
      EXPECT_TRUE(Input::getButtonUp(c)) << c;
      EXPECT_FLOAT_EQ(Input::getAxisRaw(c), 0.0f) << c;
    }
    frames(1);
    for (const std::string& c : row.controls) EXPECT_FALSE(Input::getButtonUp(c)) << c;
  }
}

TEST_F(InputMappingTest, TheMouseWheelGivesItsNotchesForOneFrame) {
  // Each tuple is the wheel step, whether the device reports it flipped, and the expected notches.
  // A flipped step of 1 must read as -1.
  for (const auto& [y, flipped, notches] : {std::tuple{2, false, 2.0f}, std::tuple{-1, false, -1.0f},
                                            std::tuple{1, true, -1.0f}}) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    send(e);
    frames(1);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse ScrollWheel"), notches);
    // The wheel sends no release, so the reading has to fall back to 0 by itself in the next
    // frame.
    frames(1);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse ScrollWheel"), 0.0f);
  }
}

TEST_F(InputMappingTest, SticksAreAnalogWithADeadZoneAndLookSticksTurnAtARate) {
  send(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  // SDL's stick Y grows downwards, so the full negative value must read as Vertical +1.
  send(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767));  // pushed up
  send(padAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
  frames(1);
  EXPECT_NEAR(Input::getAxisRaw("Horizontal"), 1.0f, 1e-4);
  EXPECT_NEAR(Input::getAxisRaw("Vertical"), 1.0f, 1e-4);
  EXPECT_NEAR(Input::getAxis("Horizontal"), 1.0f, 1e-4) << "sticks are not eased";
  EXPECT_NEAR(Input::getAxisRaw("Mouse X"), 40.0f / 60.0f, 1e-4) << "40 units per second at 60 frames";
  send(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767 / 10));  // inside the dead zone
  // About 0.6 of the travel reads as 0.5, because the range left outside the dead zone is
  // stretched back to 0 to 1. A dead zone of 0.2 gives (0.6 - 0.2) / 0.8 = 0.5, and the 0.1 on the
  // other axis falls inside it.
  send(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767 * 6 / 10));
  frames(1);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0.0f);
  EXPECT_NEAR(Input::getAxisRaw("Vertical"), 0.5f, 1e-3);
  send(padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767 / 4));  // a light squeeze: axis, no button
  frames(1);
  // The trigger's quarter squeeze comes through as 0.25 without the stretching the sticks get, and
  // stays below the point where it counts as a button.
  EXPECT_NEAR(Input::getAxisRaw("Fire1"), 0.25f, 1e-3);
  EXPECT_FALSE(Input::getButton("Fire1"));
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 3;
  // The stick is still deflected here and no centring event follows, so the removal alone has to
  // zero the axes.
  send(removed);
  frames(1);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 0.0f) << "an unplugged pad lets go";
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse X"), 0.0f);
}

TEST_F(InputMappingTest, KeysEaseTheSmoothedAxisAndOpposingKeysCancel) {
  send(key(SDL_SCANCODE_D, true));
  frames(1);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 1.0f);
  // The smoothed value climbs 3 units per second, 0.05 in the first frame. It needs 20 frames to
  // reach 1, so the 30 that follow are ample and also show that it stops there.
  EXPECT_NEAR(Input::getAxis("Horizontal"), 3.0f / 60.0f, 1e-4);
  frames(30);
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
  send(key(SDL_SCANCODE_A, true));
  frames(1);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0.0f) << "A and D together";
  send(key(SDL_SCANCODE_D, false));
  frames(1);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), -1.0f);
  // At 0.05 a frame, easing down from near 1 would take many frames to cross zero. Being negative
  // one frame after the raw axis turned to -1 shows the jump.
  EXPECT_LT(Input::getAxis("Horizontal"), 0.0f) << "a reversal snaps through zero";
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // A is still down at this point and its key-up is never sent, so only the focus event can
  // release it.
  send(focus);
  frames(1);
  EXPECT_FALSE(Input::getButton("Horizontal")) << "losing focus lets go of the keys";
}

TEST_F(InputMappingTest, MouseLooksOnlyWhileLockedAndAPressOnTheUiDoesNotFire) {
  send(mouseMotion(10, -5));
  frames(1);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse X"), 0.0f) << "a free cursor does not look";

  input().setCursorLockMode(CursorLockMode::Locked);
  send(mouseMotion(10, -5));
  send(mouseMotion(2, 0));
  frames(1);
  // Movements within one frame add up: 10 + 2 = 12 pixels at 0.03 each. The 10 sent before the
  // lock must not be counted in.
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse X"), 12.0f * 0.03f);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse Y"), 5.0f * 0.03f) << "mouse up is look up";
  frames(1);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse X"), 0.0f) << "movement lasts one frame";

  input().setCursorLockMode(CursorLockMode::None);
  input().setPointerOverUi([](const Vec2& p) { return p.x < 100; });
  send(mouseButton(SDL_BUTTON_LEFT, true, 50, 50));
  frames(1);
  EXPECT_FALSE(Input::getButton("Fire1")) << "the press went to the UI";
  EXPECT_FALSE(input().viewClickedThisFrame());
  ASSERT_EQ(input().pointerEvents().size(), 1u);
  EXPECT_EQ(input().pointerEvents()[0].id, PointerInput::kMousePointer);
  send(mouseButton(SDL_BUTTON_LEFT, false, 50, 50));
  send(mouseButton(SDL_BUTTON_LEFT, true, 500, 50));
  frames(1);
  EXPECT_FALSE(Input::getButton("Fire1")) << "a free cursor's press beside the UI is the click that captures";
  EXPECT_TRUE(input().viewClickedThisFrame());
  // The button goes up before the cursor is locked, so the next press is a new one made under the
  // lock. A press carried over from the free cursor would not show that captured presses fire.
  send(mouseButton(SDL_BUTTON_LEFT, false, 500, 50));
  input().setCursorLockMode(CursorLockMode::Locked);
  send(mouseButton(SDL_BUTTON_LEFT, true, 500, 50));
  frames(1);
  EXPECT_TRUE(Input::getButton("Fire1")) << "captured, it fires";
}

// A touchpad tap or a quick click can go down and up between two frames.
TEST_F(InputMappingTest, APressReleasedInTheSameFrameIsHeldForThatFrameAndLetGoTheNext) {
  // The mouse rows need the lock, since a free cursor's press does not fire; keys and pad are read
  // the same either way.
  input().setCursorLockMode(CursorLockMode::Locked);
  const std::vector<std::pair<std::string, std::function<SDL_Event(bool)>>> presses = {
      {"mouse", [](bool d) { return mouseButton(SDL_BUTTON_LEFT, d); }},
      {"key", [](bool d) { return key(SDL_SCANCODE_SPACE, d); }},
      {"pad", [](bool d) { return padButton(SDL_CONTROLLER_BUTTON_A, d); }}};
  for (const auto& [device, event] : presses) {
    const char* control = device == "mouse" ? "Fire1" : "Jump";
    // Each new click starts right after the frame that reported the last release, so a press or
    // release left over from one click would spoil the next.
    for (int click = 0; click < 3; ++click) {
      send(event(true));
      send(event(false));
      frames(1);
      EXPECT_TRUE(Input::getButtonDown(control)) << device << " click " << click;
      EXPECT_TRUE(Input::getButton(control)) << device << " click " << click;
      frames(1);
      EXPECT_FALSE(Input::getButton(control)) << device << " click " << click;
      EXPECT_TRUE(Input::getButtonUp(control)) << device << " click " << click;
    }
  }
  // A press, release and press again in one frame stays held.
  send(key(SDL_SCANCODE_SPACE, true));
  send(key(SDL_SCANCODE_SPACE, false));
  send(key(SDL_SCANCODE_SPACE, true));
  // Two frames, because a release wrongly put off from the first frame would only show in the
  // second.
  frames(2);
  EXPECT_TRUE(Input::getButton("Jump"));
}

TEST_F(InputMappingTest, FingersAndTheEmulatedTouchMouseBecomePointers) {
  send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  send(finger(SDL_FINGERDOWN, 91, 0.1f, 0.9f));
  send(finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f));
  frames(1);
  const auto& p = input().pointerEvents();
  ASSERT_EQ(p.size(), 3u);
  // Finger fractions are scaled to the 1280 by 720 window: 0.5 and 0.25 give 640 and 180, and the
  // later move to 0.6 gives 768.
  EXPECT_EQ(p[0].position, Vec2(640, 180));
  EXPECT_NE(p[0].id, p[1].id) << "each finger its own pointer";
  EXPECT_EQ(p[2].id, p[0].id);
  EXPECT_EQ(p[2].position, Vec2(768, 180));

  input().setMouseEmulatesTouch(true);
  // The cursor is locked so that this press would normally fire; with emulation on, it must become
  // a pointer event instead.
  input().setCursorLockMode(CursorLockMode::Locked);
  send(mouseButton(SDL_BUTTON_LEFT, true, 300, 200));
  frames(1);
  EXPECT_FALSE(Input::getButton("Fire1")) << "with touch emulation the mouse is a finger";
  ASSERT_EQ(input().pointerEvents().size(), 1u);
  EXPECT_EQ(input().pointerEvents()[0].position, Vec2(300, 200));
}

TEST_F(InputMappingTest, ScriptPressesHoldsAndAxes) {
  // The three script calls differ in how long they last: a press for one frame, a hold until
  // release(), an axis value until it is changed or cleared.
  InputScript::press("Jump");
  InputScript::hold("Fire1");
  InputScript::setAxis("Vertical", 0.7f);
  frames(1);
  EXPECT_TRUE(Input::getButtonDown("Jump"));
  EXPECT_TRUE(Input::getButton("Fire1"));
  // The scripted value shows in full in the first frame of the eased reading, where a held key
  // would only have reached 0.05.
  EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.7f);
  frames(1);
  EXPECT_FALSE(Input::getButton("Jump"));
  EXPECT_TRUE(Input::getButtonUp("Jump"));
  EXPECT_TRUE(Input::getButton("Fire1"));
  InputScript::release("Fire1");
  frames(1);
  EXPECT_TRUE(Input::getButtonUp("Fire1"));
  InputScript::clear();
  frames(1);
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 0.0f);
  // An unknown control name reads as 0 and does not fail.
  EXPECT_FLOAT_EQ(Input::getAxisRaw("NotAControl"), 0.0f);
}

TEST_F(InputMappingTest, ScriptedKeysArePressedForOneFrameWithTheirBindings) {
  // The return value tells whether the name is a known key. A known one goes down for one frame
  // and also drives the controls bound to it, here Cancel.
  EXPECT_TRUE(input().scriptKey("Escape"));
  EXPECT_FALSE(input().scriptKey("no such key"));
  frames(1);
  EXPECT_TRUE(Input::getKeyDown("Escape"));
  EXPECT_TRUE(Input::getButtonDown("Cancel"));
  frames(1);
  EXPECT_FALSE(Input::getKey("Escape"));
  EXPECT_TRUE(Input::getKeyUp("Escape"));
  EXPECT_FALSE(Input::getButton("Cancel"));
}

TEST_F(InputMappingTest, KeysReadByName) {
  send(key(SDL_SCANCODE_AC_BACK, true));
  frames(1);
  EXPECT_TRUE(Input::getKey("Escape")) << "the back key is Escape";
  EXPECT_TRUE(Input::getKeyDown("Escape"));
  EXPECT_FALSE(Input::getKey("Space"));
  EXPECT_FALSE(Input::getKey("no such key"));
}

}  // namespace
}  // namespace engine::test
