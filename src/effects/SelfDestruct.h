#pragma once
#include "platform/core/Component.h"

/// Removes its object a fixed time after it was created (effects, shells, tracers).
class SelfDestruct : public engine::Component {
 public:
  /// Seconds of game time to live; 0 keeps the object.
  float selfdestruct_in = 4.0f;

  static void reflect(engine::TypeBuilder<SelfDestruct>& t);
  void awake() override;
};
