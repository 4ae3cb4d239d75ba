#pragma once
#include "platform/core/Component.h"

/// Turns its object about the vertical by a fixed step every frame.
class SimpleRotation : public engine::Component {
 public:
  /// Degrees per frame.
  float rotationSpeed = 3.0f;

  static void reflect(engine::TypeBuilder<SimpleRotation>& t);
  void update() override;
};
