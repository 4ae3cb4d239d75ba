#pragma once
#include "platform/core/Component.h"

/// Tilts the player's camera up and down (pitch) from the look input, and takes the weapons'
/// recoil and the pain kick as a tilt that settles back to where the player aimed.
class camerarotate : public engine::Component {
 public:
  static engine::Ref<camerarotate> LocalInstance;
  /// The scene's single pitch look, looked up on every read.
  static camerarotate* Instance();

  /// Pitch clamp in degrees; positive looks up.
  float minimumY = -70.0f;
  float maximumY = 70.0f;
  /// Accumulated pitch in degrees; weapons add their recoil to it directly.
  float rotationY = 0.0f;
  /// Sensitivity while "Aim" is held.
  float aimSens = 2.0f;
  /// Sensitivity otherwise (scene value; the scope and aim assist overwrite it).
  float normalSens = 0.0f;

  /// Kicks the view up by frame time × `recoil` × 20 degrees ("dorecoil").
  void dorecoil(float recoil);
  /// Degrees the view still sits away from where the player aimed, from kicks not yet recovered.
  float kickOffset() const { return kickOffset_; }

  /// A kick starts to settle this long after the last one, and then closes 90% of its way back
  /// in `kRecoveryTime`.
  static constexpr float kRecoveryDelay = 0.1f;
  static constexpr float kRecoveryTime = 0.35f;

  static void reflect(engine::TypeBuilder<camerarotate>& t);
  void start() override;
  void update() override;

 private:
  float sensitivityY = 0.0f;
  bool stop = false;
  float smoothFactor = 2.0f;
  engine::Quat tRotation{1, 0, 0, 0};
  engine::Quat originalRotation{1, 0, 0, 0};
  // Anything that moved `rotationY` since the last frame besides the look input is a kick.
  float lookedPitch_ = 0.0f;
  float kickOffset_ = 0.0f;
  float sinceKick_ = 0.0f;

  void takeKicks();
  void lookBy(float degrees);
  void recoverKick();
  void clampPitch();
};
