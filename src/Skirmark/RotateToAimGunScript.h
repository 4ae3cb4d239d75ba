#pragma once
#include "platform/core/Component.h"

namespace Skirmark {

class TargetScript;

/// Points the gun it sits on at the soldier's target while the soldier fights.
class RotateToAimGunScript : public engine::Component {
 public:
  engine::Ref<TargetScript> targetScript;
  /// Degrees per second.
  float turnSpeed = 540.0f;

  static void reflect(engine::TypeBuilder<RotateToAimGunScript>& t);
  void awake() override;
  void lateUpdate() override;
};

}  // namespace Skirmark
