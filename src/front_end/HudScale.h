#pragma once
#include "platform/core/Component.h"

/// Sizes every screen canvas of the level (HUD, touch controls, panels) by the player's HUD
/// scale when the level starts: a smaller reference layout draws larger. One per level scene.
class HudScale : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<HudScale>&) {}
  void start() override;
};
