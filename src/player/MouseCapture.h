#pragma once
// Desktop mouse look: a click into the view captures the mouse, Esc lets it go and pauses, and
// losing the window's focus does both. Outside play (pause, end panels) the cursor is free so
// that the panels can be clicked, and the menu focus (UiNavigator) works only there.

namespace MouseCapture {
/// Runs the capture rules for this frame; the yaw look calls it once per frame. Returns true
/// while the cursor is released (the look components' `stop`).
bool update();
/// The cursor is released (not captured by the look).
bool released();
}  // namespace MouseCapture
