#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// Bobs its object up and down around where it started (pickups).
class Float : public engine::Component {
 public:
  /// Height of the bob in centimetres.
  float amplitude = 0.0f;
  /// Radians per second.
  float frequency = 0.0f;
  engine::Vec3 initialPosition{0.0f};
  float newY = 0.0f;

  static void reflect(engine::TypeBuilder<Float>& t);
  void awake() override;
  void update() override;
};
