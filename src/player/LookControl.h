#pragma once
// The steps both look components take every frame before turning.

namespace LookControl {
/// Runs this frame's mouse capture (see MouseCapture) and sets `stop` while the cursor is free.
/// The yaw look calls it; the pitch look only follows with `followCursor`.
void updateCursor(bool& stop);
/// Sets `stop` while the cursor is free, without acting on input.
void followCursor(bool& stop);
/// The sensitivity of this frame: `aimSens` while "Aim" is held, else `normalSens`.
float frameSensitivity(float aimSens, float normalSens);
/// The interpolation fraction of one frame for a rate per second and smoothing divisor; 1 (the
/// look follows the input at once) unless the player turned look smoothing on.
float smoothStep(float rate, float smoothFactor);
}  // namespace LookControl
