#pragma once
#include "platform/core/Component.h"

namespace Rotwalk {

/// Spins its object about the vertical axis, rotationSpeed degrees a frame.
class SimpleRotation : public engine::Component {
 public:
  float rotationSpeed = 3.0f;

  void update() override;

  static void reflect(engine::TypeBuilder<SimpleRotation>& t) {
    t.field("rotationSpeed", &SimpleRotation::rotationSpeed);
  }
};

}  // namespace Rotwalk
