/*
 * Gives look code its cursor state, sensitivity and per-frame smoothing fraction.
 */
#include "player/LookControl.h"

#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/input/InputModule.h"
#include "player/MouseCapture.h"
#include "player/PlayerInput.h"
#include "front_end/ViewSettings.h"

namespace LookControl {

void updateCursor(bool& stop) { stop = MouseCapture::update(); }

void followCursor(bool& stop) { stop = MouseCapture::released(); }

float frameSensitivity(float aimSens, float normalSens) {
  return PlayerInput::button("Aim") ? aimSens * ViewSettings::scopedSensitivity() : normalSens;
}

float smoothStep(float rate, float smoothFactor) {
  // Returns the full fraction when smoothing is off, and keeps zero out of the division below.
  if (smoothFactor <= 0.0f || !engine::InputModule::current().bindings().lookSmoothing) return 1.0f;
  // A 0.02 s frame with rate 10 and factor 2 gives 0.1.
  return engine::math::clamp01(engine::Time::deltaTime() * rate / smoothFactor);
}

}  // namespace LookControl
