#pragma once
#include "platform/core/Component.h"

/// Sizes its canvas by the player's HUD scale: a smaller reference layout draws larger.
class HudScale : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<HudScale>&) {}
  void awake() override;
};
