#pragma once
#include "platform/core/Component.h"

namespace engine {
class Light;
}

/// Switches its light off while the player is farther away than `availableDistance`.
class LightOptimize : public engine::Component {
 public:
  float availableDistance = 30.0f;
  /// The player distance measured this frame.
  float Distance = 0.0f;
  engine::Ref<engine::Light> light;
  engine::Ref<engine::GameObject> player;

  static void reflect(engine::TypeBuilder<LightOptimize>& t);
  void awake() override;
  void update() override;
};
