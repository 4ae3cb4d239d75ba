#pragma once
#include "platform/core/Component.h"

namespace engine {
class Light;
}

/// A lamp that eases towards a new random brightness every time it reaches the last one.
class LightFlicker : public engine::Component {
 public:
  float MinLightIntensity = 0.6f;
  float MaxLightIntensity = 1.0f;
  /// Seconds to ease from one brightness to the next.
  float AccelerateTime = 0.15f;
  float targetIntensity = 1.0f;
  float lastIntensity = 1.0f;
  float timePassed = 0.0f;
  engine::Ref<engine::Light> light;

  static void reflect(engine::TypeBuilder<LightFlicker>& t);
  void awake() override;
  void fixedUpdate() override;
};
