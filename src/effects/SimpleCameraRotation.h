#pragma once
#include "platform/core/Component.h"

/// Turns its object about the vertical with the horizontal look input (menu showcase props).
class SimpleCameraRotation : public engine::Component {
 public:
  /// Degrees per unit of "Mouse X".
  float rotationSpeed = 3.0f;

  static void reflect(engine::TypeBuilder<SimpleCameraRotation>& t);
  void update() override;
};
