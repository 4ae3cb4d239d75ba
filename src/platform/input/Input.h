#pragma once
// Facades over the current engine's input, for gameplay code.
#include <string>
#include <string_view>

#include "platform/core/Math.h"

#include "platform/core/Name.h"
#include "platform/input/InputModule.h"

namespace engine {

namespace Input {
/// Held this frame.
bool getButton(Name control);
/// Pressed in this frame (true for exactly one frame per press).
bool getButtonDown(Name control);
/// Released in this frame.
bool getButtonUp(Name control);
/// Smoothed value: keys ease towards -1..1, sticks and pads read directly, look axes are
/// this frame's movement.
float getAxis(Name control);
/// Unsmoothed value.
float getAxisRaw(Name control);
/// A key by its name ("Escape", "A", "Space"); the phone's back key counts as Escape.
bool getKey(std::string_view keyName);
bool getKeyDown(std::string_view keyName);
bool getKeyUp(std::string_view keyName);
/// True when the mouse acts as a finger (the touch controls are the way to play).
bool touchMode();
}  // namespace Input

namespace Cursor {
void setLockState(CursorLockMode mode);
CursorLockMode lockState();
void setVisible(bool visible);
bool visible();
/// Draws the pointer with the picture at content path `image` (PNG), its hot spot `hotSpot`
/// pixels from the top-left; an empty path goes back to the system arrow.
void setImage(const std::string& image, Vec2 hotSpot);
/// The picture last set ("" for the system arrow).
const std::string& image();
}  // namespace Cursor

}  // namespace engine
