/*
 * Passes named input reads on to the engine and changes cursor lock and visibility together.
 */
#include "player/PlayerInput.h"

#include "platform/input/Input.h"
#include "platform/input/InputModule.h"

namespace PlayerInput {
using engine::Input::getAxis;
using engine::Input::getAxisRaw;
using engine::Input::getButton;
using engine::Input::getButtonDown;

float axisRaw(std::string_view axis) { return getAxisRaw(axis); }
float axis(std::string_view axis) { return getAxis(axis); }
bool button(std::string_view name) { return getButton(name); }
bool buttonDown(std::string_view name) { return getButtonDown(name); }
bool backDown() { return engine::Input::getKeyDown("Escape") || getButtonDown("Cancel"); }

void setCursorReleased(bool released) {
  // Released means Confined, not unlocked. MouseCapture::released() tests for anything but Locked,
  // so both places must agree on which mode counts as captured.
  engine::Cursor::setLockState(released ? engine::CursorLockMode::Confined : engine::CursorLockMode::Locked);
  engine::Cursor::setVisible(released);
}
}  // namespace PlayerInput
