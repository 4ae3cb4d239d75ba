/*
 * Checks that one vibration request from game code reaches a controller as one rumble call. The
 * fixture attaches an SDL virtual pad whose rumble callback counts calls, then has the input
 * module open it. Requests are carried out when a frame runs.
 */
#include <SDL2/SDL.h>

#include "platform/core/Application.h"
#include "platform/input/InputModule.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

// SDL takes a plain function pointer, so the count lives outside the fixture and is reset for each
// test.
int rumbles = 0;
int SDLCALL countRumble(void*, Uint16, Uint16) {
  ++rumbles;
  // Zero tells SDL that the rumble succeeded.
  return 0;
}

// SDL's virtual pad stands in for a real one: it records the rumble the game asks for.
class PadRumbleTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    rumbles = 0;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    desc.Rumble = countRumble;
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device_, 0) << SDL_GetError();
    // The pad must be attached by now, or there would be none to open.
    engine().module<InputModule>().openGamepads();
  }
  void TearDown() override {
    // The engine shuts down before the pad it opened is detached.
    EngineFixture::TearDown();
    SDL_JoystickDetachVirtual(device_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  int device_ = -1;
};

TEST_F(PadRumbleTest, AVibrationRumblesThePadOnceAndQuietFramesDoNot) {
  frames(3);
  EXPECT_EQ(rumbles, 0);
  Application::vibrate();
  frames(1);
  EXPECT_EQ(rumbles, 1);
  // Further frames must not repeat a request that has been carried out.
  frames(3);
  EXPECT_EQ(rumbles, 1);
}

}  // namespace
}  // namespace engine::test
