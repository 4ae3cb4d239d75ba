#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// Shakes the player's camera briefly when a zombie's blow lands.
class cameraShake : public engine::Component {
 public:
  static engine::Ref<cameraShake> localInstance;
  /// The scene's camera shake, looked up on every read (null when the scene has none).
  static cameraShake* Instance();

  /// Starts a short shake (0.15 s, magnitude 4); a shake already running is ended first.
  void ShakeStart();
  /// Jitters the local position for `duration` seconds of game time, then restores it.
  engine::Routine Shake(float duration, float magnitude);

  static void reflect(engine::TypeBuilder<cameraShake>& t);

 private:
  void settle();

  engine::RoutineHandle running_ = 0;
  bool shaking_ = false;
  engine::Vec3 rest_{0.0f};
};
