#include "player/LookControl.h"

#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "player/PlayerInput.h"

namespace LookControl {

void updateCursor(bool& stop) {
  // Toggled on the press: flipping on every held frame would leave it at random.
  if (PlayerInput::backDown()) {
    stop = !stop;
    PlayerInput::setCursorReleased(stop);
  }
}

float frameSensitivity(float aimSens, float normalSens) { return PlayerInput::button("Aim") ? aimSens : normalSens; }

float smoothStep(float rate, float smoothFactor) {
  if (smoothFactor <= 0.0f) return 1.0f;
  return engine::math::clamp01(engine::Time::deltaTime() * rate / smoothFactor);
}

}  // namespace LookControl
