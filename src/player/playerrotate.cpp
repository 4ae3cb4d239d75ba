/*
 * Keeps an accumulated yaw angle from the horizontal look input and eases the object's local
 * rotation towards it each frame. The target is the rotation found at awake turned by that angle,
 * or the ladder's direction while climbing. The sensitivity is read from the stored setting and
 * handed on to the pitch look, so both axes turn alike. The slider and the aim-assist calls change
 * the sensitivity values between frames, and update picks them up on its next run.
 */
#include "player/playerrotate.h"

#include "game_flow/GameKeys.h"
#include "game_flow/SceneInstance.h"
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "player/LookControl.h"
#include "player/PlayerInput.h"
#include "player/PlayerUi.h"
#include "game_flow/SettingLabel.h"
#include "player/camerarotate.h"

using namespace engine;

Ref<playerrotate> playerrotate::LocalInstance;

namespace {
// A damaged store must not turn the look into NaN, which would spread to the player's position.
float storedSensitivity() {
  const float stored = GameKeys::get(GameKeys::TouchSens);
  if (std::isfinite(stored)) return stored;
  Log::warning("playerrotate: stored look sensitivity is not a number, using the default");
  return GameKeys::TouchSens.initial;
}
}  // namespace

playerrotate* playerrotate::Instance() { return SceneInstance::cached(LocalInstance); }

void playerrotate::reflect(TypeBuilder<playerrotate>& t) {
  t.field("sensitivityX", &playerrotate::sensitivityX)
      .field("minimumX", &playerrotate::minimumX)
      .field("maximumX", &playerrotate::maximumX)
      .field("rotationX", &playerrotate::rotationX)
      .field("aimSens", &playerrotate::aimSens)
      .field("SensitivityBar", &playerrotate::SensitivityBar)
      .field("SensPercenetage", &playerrotate::SensPercenetage)
      .message("SensApply", &playerrotate::SensApply)
      .message("Pointer_Aim_Assist", &playerrotate::Pointer_Aim_Assist)
      .message("Normel_Aim_Assist", &playerrotate::Normel_Aim_Assist);
}

void playerrotate::awake() {
  originalRotation = transform()->localRotation();
  // TouchChange is written by SensApply, so until the player has applied the slider once, each
  // awake puts the default back into TouchSens. This has to happen before the stored value is read
  // below.
  if (!GameKeys::has(GameKeys::TouchChange.name)) GameKeys::set(GameKeys::TouchSens, GameKeys::TouchSens.initial);
  ApplyStoredSensitivity();
}

void playerrotate::ApplyStoredSensitivity() {
  normalSens = storedSensitivity();
  shareSensitivityWithPitch();
  // The label takes its percentage from the slider, so the slider must be set before
  // showSensitivity runs.
  PlayerUi::setSliderValue(SensitivityBar, normalSens);
  showSensitivity();
}

void playerrotate::shareSensitivityWithPitch() const {
  if (camerarotate* pitch = camerarotate::Instance()) pitch->normalSens = normalSens;
}

void playerrotate::showSensitivity() {
  PlayerUi::show(SensPercenetage, SettingLabel::percent(PlayerUi::sliderValue(SensitivityBar, normalSens)));
}

void playerrotate::SensApply() {
  GameKeys::set(GameKeys::TouchSens, PlayerUi::sliderValue(SensitivityBar, normalSens));
  // Reading the value back through storedSensitivity replaces a slider value that is not finite
  // with the default before it reaches the look.
  normalSens = storedSensitivity();
  shareSensitivityWithPitch();
  showSensitivity();
  GameKeys::set(GameKeys::TouchChange, 1);
}

void playerrotate::Pointer_Aim_Assist() {
  // These values are not written to the store, so TouchSens still holds the player's own setting
  // for Normel_Aim_Assist to return to.
  aimSens = 0.01f;
  normalSens = 0.3f;
  if (camerarotate* pitch = camerarotate::Instance()) {
    pitch->normalSens = 0.3f;
    pitch->aimSens = 0.01f;
  }
}

void playerrotate::Normel_Aim_Assist() {
  normalSens = storedSensitivity();
  aimSens = 1.0f;
  if (camerarotate* pitch = camerarotate::Instance()) {
    pitch->normalSens = normalSens;
    pitch->aimSens = aimSens;
  }
}

void playerrotate::update() {
  LookControl::updateCursor(stop);
  // Overwritten every frame before use, so a value set on the field from elsewhere does not last.
  sensitivityX = LookControl::frameSensitivity(aimSens, normalSens);

  rotationX += PlayerInput::axis("Mouse X") * sensitivityX;
  rotationX = math::clampAngle(rotationX, minimumX, maximumX);

  // A ladder direction of almost zero length gives no facing; then neither branch runs and the
  // previous target is kept.
  if (climbing && glm::length(ladderforward) > 1e-5f) {
    // Facing the ladder also becomes the reference the yaw counts from after the climb.
    ladderrotation = math::lookRotation(ladderforward, math::kUp);
    // Cleared on every climbing frame, so look input cannot build up and swing the view when the
    // climb ends.
    rotationX = 0.0f;
    tRotation = ladderrotation;
    originalRotation = ladderrotation;
  } else if (!climbing) {
    // Built from the fixed reference and the whole angle rather than from the current rotation, so
    // smoothing errors do not add up. With rotationX at 90 the target is a quarter turn from the
    // reference.
    tRotation = originalRotation * math::angleAxis(rotationX, math::kUp);
  }
  transform()->setLocalRotation(math::slerp(transform()->localRotation(), tRotation, LookControl::smoothStep(30.0f, smoothFactor)));
}

GF_REGISTER_COMPONENT(playerrotate, "playerrotate");
