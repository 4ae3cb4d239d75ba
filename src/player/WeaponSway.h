#pragma once
#include "platform/core/Component.h"

/// Leans the first-person weapons against the look: a quick turn leaves the guns trailing a few
/// degrees behind and they settle when the look stops. It adds to whatever the holder's clips
/// posed this frame (bob, sprint, landing), so it runs after the animation.
class WeaponSway : public engine::Component {
 public:
  /// The turning view (the pitch camera, under the yawing body).
  engine::Ref<engine::Transform> look;
  /// Degrees of lean per 100 degrees per second of look, and the most it leans.
  float lean = 1.2f;
  float maxLean = 4.0f;
  /// Metres the guns slide aside per 100 degrees per second of turn, at most `maxSlide`.
  float slide = 0.006f;
  float maxSlide = 0.02f;
  /// How quickly the lean follows the look (per second).
  float follow = 10.0f;

  static void reflect(engine::TypeBuilder<WeaponSway>& t);
  void lateUpdate() override;

  /// The lean applied this frame (pitch, yaw, roll in degrees).
  const engine::Vec3& leanAngles() const { return angles_; }

 private:
  engine::Quat last_{1.0f, 0.0f, 0.0f, 0.0f};
  bool started_ = false;
  engine::Vec3 angles_{0.0f};
  float offset_ = 0.0f;
  engine::Vec3 applied_{0.0f};
  float appliedOffset_ = 0.0f;
  engine::Quat wroteRotation_{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Vec3 wrotePosition_{0.0f};
};
