#pragma once
#include "platform/core/Component.h"

/// Spins its object about the chosen axes at a steady rate, from the rotation it started with.
class ParticleRotation : public engine::Component {
 public:
  /// Degrees per second on every chosen axis.
  float RotateSpeed = 10.0f;
  bool RotateX = false, RotateY = false, RotateZ = false;
  /// The current angles, degrees.
  float OriAngleX = 0.0f, OriAngleY = 0.0f, OriAngleZ = 0.0f;

  static void reflect(engine::TypeBuilder<ParticleRotation>& t);
  void awake() override;
  void update() override;
};
