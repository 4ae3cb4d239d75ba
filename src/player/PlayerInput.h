#pragma once
// The touch-control layer's named axes and buttons as the player's components read them.
#include <string_view>

namespace PlayerInput {
/// The axis without smoothing ("Horizontal", "Vertical").
float axisRaw(std::string_view axis);
/// The axis as the look pad or mouse fills it ("Mouse X", "Mouse Y").
float axis(std::string_view axis);
/// The button is held.
bool button(std::string_view button);
/// The button went down this frame.
bool buttonDown(std::string_view button);
/// The back key went down this frame: Escape, the phone's back key, or the pad's Back or Start.
bool backDown();
/// Released: the cursor is free and visible; otherwise it is locked to the look.
void setCursorReleased(bool released);
}  // namespace PlayerInput
