#pragma once
// The steps both look components take every frame before turning.

namespace LookControl {
/// Flips `stop` when the back key goes down and frees or locks the cursor to match.
void updateCursor(bool& stop);
/// The sensitivity of this frame: `aimSens` while "Aim" is held, else `normalSens`.
float frameSensitivity(float aimSens, float normalSens);
/// The interpolation fraction of one frame for a rate per second and smoothing divisor.
float smoothStep(float rate, float smoothFactor);
}  // namespace LookControl
