#pragma once
#include "platform/core/Component.h"
#include "player/PlayerUi.h"

/// Turns the player about the vertical axis (yaw) from the look input, faces a ladder while
/// climbing, and holds the look-sensitivity setting with its slider.
class playerrotate : public engine::Component {
 public:
  static engine::Ref<playerrotate> LocalInstance;
  /// The scene's single yaw look, looked up on every read.
  static playerrotate* Instance();

  /// Sensitivity of this frame, degrees per axis unit.
  float sensitivityX = 5.5f;
  float minimumX = -360.0f;
  float maximumX = 360.0f;
  /// Accumulated yaw in degrees; the level start turns the player with it.
  float rotationX = 0.0f;
  /// Sensitivity while "Aim" is held.
  float aimSens = 2.0f;
  /// Sensitivity otherwise, from "TouchSens".
  float normalSens = 0.0f;
  /// Set by the player controller while on a ladder.
  bool climbing = false;
  /// Direction to face while climbing.
  engine::Vec3 ladderforward{0.0f};
  UiSliderRef SensitivityBar;
  UiTextRef SensPercenetage;

  /// Stores the slider value as "TouchSens" and applies it (the sensitivity slider).
  void SensApply();
  /// Slow look for weapons that help the aim.
  void Pointer_Aim_Assist();
  /// Back to the stored look sensitivity after an aim assist.
  void Normel_Aim_Assist();
  /// Takes "TouchSens" as the look sensitivity and shows it on the slider and label.
  void ApplyStoredSensitivity();

  static void reflect(engine::TypeBuilder<playerrotate>& t);
  void awake() override;
  void update() override;

 private:
  void showSensitivity();
  /// The pitch turns at the same setting, so that the mouse moves the view alike both ways.
  void shareSensitivityWithPitch() const;

  bool stop = false;
  float smoothFactor = 2.0f;
  engine::Quat tRotation{1, 0, 0, 0};
  engine::Quat originalRotation{1, 0, 0, 0};
  engine::Quat ladderrotation{1, 0, 0, 0};
};
